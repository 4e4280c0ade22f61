#!/bin/sh
# scripts/bench-compare on benches that a stand-in for wine plays (no real
# bench runs: a real comparison takes minutes): each round says how far it
# is, the rounds alternate their order, and so a bench compared with itself
# reads 1.000 even where the second run of a pair is always 5% slower; a
# bench 10% slower is called slower; a DLL is measured by this build's
# bench; a wrong command line is named, exit 2.
#   check_bench_compare.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
compare=$root/scripts/bench-compare
mkdir "$work/bin"
# The stand-in: the frame takes 100 ns (110 in a bench named slow*), 5%
# more when it is the second run of a round; it notes each run's arguments.
cat > "$work/bin/wine" <<'STAND_IN'
#!/bin/sh
echo "$*" >> "$BENCH_RUNS"
runs=$(wc -l < "$BENCH_RUNS")
frame=100
case $(basename "$1") in slow*) frame=110 ;; esac
[ $((runs % 2)) -eq 0 ] && frame=$((frame * 105 / 100))
echo "Tollvane benchmark"
printf '%-34s %10d %10d %7.2f\n' "menu page (rally menu, 7 stages)" 50 "$frame" "$(echo "$frame" | awk '{print $1 / 50}')"
printf '%-34s %10d %10d %7.2f\n' "results page" 20 "$((frame / 2))" "$(echo "$frame" | awk '{print $1 / 40}')"
STAND_IN
chmod +x "$work/bin/wine"
touch "$work/bench.exe" "$work/slow.exe" "$work/other.dll"
export PATH="$work/bin:$PATH" BENCH_RUNS="$work/runs"
compared() {  # old, new
  : > "$BENCH_RUNS"
  "$compare" "$1" "$2" 4 > "$work/compared" 2> "$work/progress"
}
check "a bench compared with itself" compared "$work/bench.exe" "$work/bench.exe"
cat "$work/compared" "$work/progress" > "$work/out"
check "  each round says how far it is" test "$(grep -c '^bench-compare: round [1-4] of 4 ' "$work/progress")" -eq 4
medians() { awk '/median new\/old/ { on = 1; next } on && NF { print $(NF - 3) }' "$work/compared" | sort -u | tr '\n' ' '; }
check "  reads 1.000 on every frame ($(medians))" test "$(medians)" = "1.000 "
check "  and calls no frame slower or faster" not grep -q 'slower\|faster' "$work/compared"
orders() { sed 's|.*/||' "$BENCH_RUNS" | tr '\n' ' '; }
compared "$work/bench.exe" "$work/slow.exe"
check "the rounds alternate their order ($(orders))" \
  test "$(orders)" = "bench.exe slow.exe slow.exe bench.exe bench.exe slow.exe slow.exe bench.exe "
check "a bench 10% slower is called slower on every frame" test "$(grep -c ' slower$' "$work/compared")" -eq 2
if [ -f "$root/build/tools/bench.exe" ]; then
  compared "$work/other.dll" "$work/other.dll"
  check "a DLL is measured by this build's bench" grep -q "^$root/build/tools/bench.exe --frames $work/other.dll$" "$BENCH_RUNS"
fi
refused() {  # what the message names, then the arguments
  names=$1
  shift
  "$compare" "$@" > "$work/refused" 2>&1
  status=$?
  cat "$work/refused"
  [ "$status" -eq 2 ] && grep -qF -- "$names" "$work/refused" && grep -q '^usage: scripts/bench-compare' "$work/refused"
}
check "one bench alone: exit 2, saying it needs two" refused "OLD and NEW" "$work/bench.exe"
check "no bench there: exit 2, naming it" refused "$work/none.exe" "$work/bench.exe" "$work/none.exe"
check "ROUNDS not a number: exit 2, naming it" refused "'x'" "$work/bench.exe" "$work/bench.exe" x
summary
