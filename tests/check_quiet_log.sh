#!/bin/sh
# A quiet run (random traffic: thousands of calls, none printed) prints
# little: at most MAX lines in its log, which a printing host would pass by
# millions.
#   check_quiet_log.sh LOG MAX
set -u
log=$1 max=$2
. "$(dirname "$0")/checks.sh"
[ -f "$log" ] || { echo "no log of the plain run at $log: its test has not passed"; exit 1; }
check "the quiet run's log has $(wc -l < "$log") lines, at most $max" test "$(wc -l < "$log")" -le "$max"
summary
