#!/bin/sh
# Every command at the top of scripts/, and .ci/run, keeps its word on its
# command line: --help and -h print its usage ("usage: scripts/NAME") and
# exit 0 at once, doing no work (each within seconds, and no output folder
# of theirs appears); a wrong argument is named in a message, exit status
# 2, at once (scripts/test before it builds anything).
#   check_scripts.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
cd "$root"
outputs() { for folder in demo-out dist build-package "${TOLLVANE_DEMO_OUT:-demo-out}"; do [ -e "$folder" ] && echo "$folder"; done; }
before=$(outputs)
# An argument each command takes as wrong, and what its message names.
wrong() {  # name
  case $1 in
    fuzz) echo "--sixty|'--sixty'" ;;
    bench-compare) echo "$work/old.exe $work/new.exe|$work/old.exe" ;;
    dll-size) echo "$work/no-build|$work/no-build" ;;
    symbolize) echo "xyz|'xyz'" ;;
    *) echo "--bogus|'--bogus'" ;;
  esac
}
# More wrong command lines, each with what its message names.
more_wrong() {  # name
  case $1 in
    test) printf '%s\n' "-r e2e_|'-r'" "-j x|'x'" "-R|-R" "--repeat 3|'3'" ;;
    bench-compare) printf '%s\n' "--bogus|'--bogus'" "only-one.exe|OLD and NEW" ;;
    dll-size) printf '%s\n' "--bogus|'--bogus'" "a b|'b'" ;;
    symbolize) printf '%s\n' "--dll|--dll" "1 2|'1 2'" ;;
    fuzz) printf '%s\n' "10 20|'20'" ;;
  esac
}
helps() {  # script, option
  out=$(timeout 20 "$1" "$2" 2>&1)
  status=$?
  echo "$out"
  [ "$status" -eq 0 ] && [ "${out#"usage: $1"}" != "$out" ]
}
refuses() {  # script, what it names, then the arguments
  script=$1 names=$2
  shift 2
  out=$(timeout 20 "$script" "$@" 2>&1)
  status=$?
  echo "$out"
  [ "$status" -eq 2 ] && echo "$out" | grep -qF -- "$names"
}
commands=0
for script in scripts/* .ci/run; do
  [ -f "$script" ] || continue
  name=$(basename "$script")
  commands=$((commands + 1))
  check "$name --help" helps "$script" --help
  check "$name -h" helps "$script" -h
  { wrong "$name"; more_wrong "$name"; } > "$work/cases"
  while IFS= read -r case; do
    # shellcheck disable=SC2086
    check "$name ${case%%|*}: exit 2, naming it" refuses "$script" "${case#*|}" ${case%%|*}
  done < "$work/cases"
done
check "there are commands to check ($commands)" test "$commands" -gt 10
check "no output folder of theirs appeared" test "$before" = "$(outputs)"
summary
