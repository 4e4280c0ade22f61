#!/bin/sh
# The variants' checker itself (check_same_log.sh) fails where it should: a
# variant's log one line short of the plain run's, or one line longer, is not
# the same log. The plain run's own log, against the same run, passes.
#   check_checker.sh LOG HOST DLL SCRIPT
set -u
log=$1 host=$2 dll=$3 script=$4
. "$(dirname "$0")/checks.sh"
checker=$(dirname "$0")/check_same_log.sh
[ -f "$log" ] || { echo "no log of the plain run at $log: its test has not passed"; exit 1; }
{ cat "$log"; echo "a line the run does not print"; } > "$work/longer.log"
sed '$d' "$log" > "$work/shorter.log"
checks() { sh "$checker" "$1" "$host" "$dll" "$script" --stack-skew 0; }
check "the plain run's own log passes" checks "$log"
check "a run one line short of its log fails" not checks "$work/longer.log"
check "a run one line longer than its log fails" not checks "$work/shorter.log"
summary
