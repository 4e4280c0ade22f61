#!/bin/sh
# A script gives the same log, and passes, when the stand-in host runs it with
# an option as when it runs it plainly: the plug-in entered at another stack
# offset (--stack-skew N), or in another floating-point state of the game
# (--float-state MXCSR:X87).
#   check_same_log.sh HOST DLL SCRIPT OPTION VALUE
set -u
host=$1 dll=$2 script=$3 option=$4 value=$5
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
WINEDEBUG=-all wine "$host" "$dll" "$script" >"$out/plain" 2>&1
plain=$?
WINEDEBUG=-all wine "$host" "$option" "$value" "$dll" "$script" >"$out/other" 2>&1
other=$?
if [ "$plain" -ne 0 ] || [ "$other" -ne 0 ]; then
  echo "FAILED: exit status $plain plain, $other with $option $value"
  echo "--- plain, its end"; tail -5 "$out/plain"; echo "--- with $option $value, its end"; tail -5 "$out/other"
  echo "0 passed, 1 failed"; exit 1
fi
if ! cmp -s "$out/plain" "$out/other"; then
  echo "FAILED: the log with $option $value differs"; diff "$out/plain" "$out/other" | head -20; echo "0 passed, 1 failed"; exit 1
fi
echo "same log with $option $value ($(wc -l < "$out/plain") lines)"
echo "1 passed, 0 failed"
