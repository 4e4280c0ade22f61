#!/bin/sh
# tollvane-bests on a results file of each kind: its table, its notes and its
# exit status, against the expected text beside each file (NAME.expected,
# where @VERSION@ stands for the version of the build); then its command
# line: the help, and what cannot be opened.
#   check_bests.sh DIR VERSION COMMAND...   (the command that runs tollvane-bests)
set -u
dir=$1 version=$2
shift 2
. "$(dirname "$0")/checks.sh"
cd "$dir"
# The command on FILE gives what NAME.expected says, exit status included.
as_expected() {  # name, then the command
  name=$1; shift
  sed "s/@VERSION@/$version/g" "$name.expected" > "$work/expected"
  { "$@" "$name.rst" 2>&1; echo "exit $?"; } | tr -d '\r' > "$work/actual"
  diff "$work/expected" "$work/actual"
}
for expected in *.expected; do
  check "${expected%.expected}" as_expected "${expected%.expected}" "$@"
done
# Command lines: arguments, expected status, what the first line of the
# output must begin with.
while IFS='|' read -r what status first args; do
  [ -n "$what" ] || continue
  # shellcheck disable=SC2086
  out=$("$@" $args 2>&1; echo "exit $?")
  got=${out##*exit }
  out=$(echo "$out" | tr -d '\r')
  if [ "$got" -eq "$status" ] && [ "${out#"$first"}" != "$out" ]; then
    verdict 0 "$what: exit $got"
  else
    verdict 1 "$what: exit $got (expected $status): $out"
  fi
done <<CASES
--help|0|usage: tollvane-bests PATH|--help
-h|0|usage: tollvane-bests PATH|-h
no argument|2|usage: tollvane-bests PATH|
two arguments|2|usage: tollvane-bests PATH|clean.rst clean.rst
a folder|2|tollvane-bests: cannot open|../bests
a file that is not there|2|tollvane-bests: cannot open|nothing-here.rst
CASES
summary
