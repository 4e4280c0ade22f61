#!/bin/sh
# The stand-in host removes its temporary folder on every way out: a normal
# end, a crash inside the plug-in, a call on a forbidden game slot.
#   check_cleanup.sh HOST SCRIPT DLL:STATUS ...
set -u
host=$1 script=$2
shift 2
. "$(dirname "$0")/checks.sh"
cleans_up() {  # dll, expected status, temporary root
  WINEDEBUG=-all wine "$host" --temp-root "$(WINEDEBUG=-all winepath -w "$3")" "$1" "$script" >/dev/null 2>&1
  status=$?
  left=$(ls -A "$3")
  [ "$status" -eq "$2" ] || { echo "exit status $status, expected $2"; return 1; }
  [ -z "$left" ] || { echo "left behind: $left"; return 1; }
}
for case in "$@"; do
  dll=${case%:*} expected=${case##*:}
  root=$work/root-$count
  mkdir "$root"
  check "$(basename "$dll"): exit status $expected, nothing left behind" cleans_up "$dll" "$expected" "$root"
done
summary
