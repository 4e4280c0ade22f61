#!/bin/sh
# A script passes, and gives the log of its plain run (LOG, which that run's
# test keeps: e2e_log.sh), when the stand-in host runs it with an option: the
# plug-in entered at another stack offset (--stack-skew N), or in another
# floating-point state of the game (--float-state MXCSR:X87).
#   check_same_log.sh LOG HOST DLL SCRIPT OPTION VALUE
set -u
log=$1 host=$2 dll=$3 script=$4 option=$5 value=$6
. "$(dirname "$0")/checks.sh"
WINEDEBUG=-all wine "$host" "$option" "$value" "$dll" "$script" >"$work/log" 2>&1
status=$?
passes() {
  [ "$status" -eq 0 ] && return
  echo "exit status $status; the log's end:"
  tail -5 "$work/log"
  return 1
}
same_log() {
  [ -f "$log" ] || { echo "no log of the plain run at $log: its test has not passed"; return 1; }
  cmp -s "$log" "$work/log" || { diff "$log" "$work/log" | head -20; return 1; }
}
check "the script passes with $option $value" passes
check "the log with $option $value is the plain run's ($(wc -l < "$work/log") lines)" same_log
summary
