#!/bin/sh
# A rally driven at exactly its personal bests: the total that the plug-in's
# menu page shows, through the stand-in host on the real DLL, is the sum of
# stage bests that tollvane-bests gives for that rally from the same file.
#   check_sum_is_total.sh HOST DLL SCRIPT TOOL
set -u
host=$1 dll=$2 script=$3 tool=$4
. "$(dirname "$0")/checks.sh"
mkdir "$work/game"
drive() {
  WINEDEBUG=-all wine "$host" --keep-temp-in "$(WINEDEBUG=-all winepath -w "$work/game")" "$dll" "$script" \
    > "$work/host.log" 2>&1 || { tail -5 "$work/host.log"; return 1; }
}
check "the host drives the rally" drive
# The total row of the stage table: "Total", then the total at x 140.
total=$(sed -n 's/^  DrawText(140, \([0-9]*\), "\(.*\)")$/\1 \2/p' "$work/host.log" | tail -1 | cut -d' ' -f2)
file=$(ls "$work"/game/standin-*/SavedGames/pfresult.rst 2>/dev/null | head -1)
sum=$(WINEDEBUG=-all wine "$tool" "$(WINEDEBUG=-all winepath -w "$file")" | tr -d '\r' |
      sed -n '/^Rally Finland/,/Sum of the stage bests/p' | sed -n 's/^  Sum of the stage bests  *//p')
check "the menu page's total is a time ($total)" sh -c "echo '$total' | grep -Eq '^[0-9]+:[0-9]{2}\\.[0-9]{3}$'"
check "tollvane-bests' sum of Finland's stage bests is the same ($sum)" test "$sum" = "$total"
summary
