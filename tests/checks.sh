# What the shell checks share, sourced by each: a scratch folder ($work),
# removed however the check ends, after at_exit (which a check may define
# again); check, which runs one command, says ok or
# FAILED (with the command's output), counts and returns the outcome;
# verdict, the same for an outcome the check has worked out itself; not; and
# summary, the closing "N passed, N failed" line with the exit status.
work=$(mktemp -d)
at_exit() { :; }  # a check that starts something stops it here
trap 'at_exit; rm -rf "$work"' EXIT
fail=0 count=0
verdict() {  # status (0 holds), description
  count=$((count + 1))
  if [ "$1" -eq 0 ]; then echo "ok: $2"; return 0; fi
  echo "FAILED: $2"
  fail=$((fail + 1))
  return 1
}
check() {  # description, then a command that succeeds when it holds
  what=$1; shift
  if "$@" >"$work/out" 2>&1; then verdict 0 "$what"; else verdict 1 "$what"; cat "$work/out"; return 1; fi
}
not() { ! "$@"; }
summary() {
  echo "$((count - fail)) passed, $fail failed"
  [ "$fail" -eq 0 ]
}
