#!/bin/sh
# tollvane-bests on a results file of each kind: its table, its notes and its
# exit status, against the expected text beside each file (NAME.expected).
#   check_bests.sh DIR COMMAND...   (the command that runs tollvane-bests)
set -u
dir=$1
shift
cd "$dir"
fail=0 count=0
for expected in *.expected; do
  name=${expected%.expected}
  count=$((count + 1))
  actual=$({ "$@" "$name.rst" 2>&1; echo "exit $?"; } | tr -d '\r')
  if [ "$actual" = "$(cat "$expected")" ]; then
    echo "ok: $name"
  else
    echo "FAILED: $name"; echo "--- expected"; cat "$expected"; echo "--- got"; echo "$actual"
    fail=$((fail + 1))
  fi
done
echo "$((count - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
