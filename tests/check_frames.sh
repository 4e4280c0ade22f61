#!/bin/sh
# The stand-in host's pictures: one SVG per frame, every text at its place in
# the colour the game would give it (menu colour until SetTextColour).
set -eu
host=$1 dll=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cat > "$out/script.host" <<'SCRIPT'
tempdir
mkdir SavedGames
bestfile SavedGames\pfresult.rst 20 31 60 96
create p
menu p
input p select
menu p
input p select
result p 30.5 61 97.5
results p
SCRIPT
WINEDEBUG=-all wine "$host" --frames "$(WINEDEBUG=-all winepath -w "$out/frames")" "$dll" "$out/script.host" >/dev/null
fail=0 count=0
check() {  # file, fixed text that must be in it
  count=$((count + 1))
  if grep -qF -- "$2" "$out/frames/$1"; then echo "ok: $1 has $2"; else echo "FAILED: $1 lacks $2"; fail=$((fail + 1)); fi
}
ls "$out/frames"
check frame-0001-menu.svg 'y="61" font-size="15" font-weight="bold" fill="#ffbf3c" xml:space="preserve">Quenmoor</text>'
check frame-0001-menu.svg 'fill="#d8dde6" xml:space="preserve">Great Britain</text>'
check frame-0001-menu.svg '<rect x="0" y="89" width="280" height="21"'
check frame-0001-menu.svg '<rect x="300" y="0" width="300" height="480"'
check frame-0002-menu.svg 'fill="rgba(255,255,255,1)" xml:space="preserve">1) Britain 1</text>'
check frame-0002-menu.svg 'fill="rgba(0,255,0,1)" xml:space="preserve"> 00:00.000</text>'
check frame-0003-results.svg 'fill="rgba(255,0,0,1)" xml:space="preserve">+00:01.500</text>'
check frame-0003-results.svg 'fill="#ffbf3c" xml:space="preserve">Results Britain 1</text>'
count=$((count + 1))
[ "$(ls "$out/frames" | wc -l)" -eq 3 ] || { echo "FAILED: expected 3 frames"; fail=$((fail + 1)); }
echo "$((count - fail)) passed, $fail failed"
[ $fail -eq 0 ]
