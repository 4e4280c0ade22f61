#!/bin/sh
# tollvane-bests on a results file of each kind: its table, its notes and its
# exit status, against the expected text beside each file (NAME.expected);
# then its command line: the help, and what cannot be opened.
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
# Command lines: arguments, expected status, what the first line of the
# output must begin with.
while IFS='|' read -r what status first args; do
  [ -n "$what" ] || continue
  count=$((count + 1))
  # shellcheck disable=SC2086
  out=$("$@" $args 2>&1; echo "exit $?")
  got=${out##*exit }
  out=$(echo "$out" | tr -d '\r')
  if [ "$got" -eq "$status" ] && [ "${out#"$first"}" != "$out" ]; then
    echo "ok: $what: exit $got"
  else
    echo "FAILED: $what: exit $got (expected $status): $out"; fail=$((fail + 1))
  fi
done <<CASES
--help|0|usage: tollvane-bests PATH|--help
-h|0|usage: tollvane-bests PATH|-h
no argument|2|usage: tollvane-bests PATH|
two arguments|2|usage: tollvane-bests PATH|clean.rst clean.rst
a folder|2|tollvane-bests: cannot open|../bests
a file that is not there|2|tollvane-bests: cannot open|nothing-here.rst
CASES
echo "$((count - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
