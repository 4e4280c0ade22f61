# What the shell checks share, sourced by each: a scratch folder ($work),
# removed however the check ends; check, which runs one command, says ok or
# FAILED (with the command's output) and counts; not; and the summary line
# with the exit status.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0 count=0
check() {  # description, then a command that succeeds when it holds
  what=$1; shift
  count=$((count + 1))
  if "$@" >"$work/out" 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; cat "$work/out"; fail=$((fail + 1)); fi
}
not() { ! "$@"; }
summary() {
  echo "$((count - fail)) passed, $fail failed"
  [ "$fail" -eq 0 ]
}
