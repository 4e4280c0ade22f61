#!/bin/sh
# The stand-in host removes its temporary folder on every way out: a normal
# end, a crash inside the plug-in, a call on a forbidden game slot.
#   check_cleanup.sh HOST SCRIPT DLL:STATUS ...
set -u
host=$1 script=$2
shift 2
roots=$(mktemp -d)
trap 'rm -rf "$roots"' EXIT
fail=0 count=0
for case in "$@"; do
  dll=${case%:*} expected=${case##*:}
  root=$roots/$count
  mkdir "$root"
  WINEDEBUG=-all wine "$host" --temp-root "$(WINEDEBUG=-all winepath -w "$root")" "$dll" "$script" >/dev/null 2>&1
  status=$?
  left=$(ls -A "$root")
  count=$((count + 1))
  if [ "$status" -ne "$expected" ]; then
    echo "FAILED: $(basename "$dll"): exit status $status, expected $expected"; fail=$((fail + 1))
  elif [ -n "$left" ]; then
    echo "FAILED: $(basename "$dll"): left behind: $left"; fail=$((fail + 1))
  else
    echo "ok: $(basename "$dll"): exit status $status, nothing left behind"
  fi
done
echo "$((count - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
