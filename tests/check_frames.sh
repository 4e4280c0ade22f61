#!/bin/sh
# The stand-in host's pictures: one SVG per frame, every text at its place in
# the colour the game would give it (menu colour until SetTextColour).
set -u
host=$1 dll=$2
. "$(dirname "$0")/checks.sh"
cat > "$work/script.host" <<'SCRIPT'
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
check "the host runs the script" \
  env WINEDEBUG=-all wine "$host" --frames "$(WINEDEBUG=-all winepath -w "$work/frames")" "$dll" "$work/script.host"
has() {  # file, fixed text that must be in it
  check "$1 has $2" grep -qF -- "$2" "$work/frames/$1"
}
has frame-0001-menu.svg 'y="61" font-size="15" font-weight="bold" fill="#ffbf3c" xml:space="preserve">Quenmoor</text>'
has frame-0001-menu.svg 'fill="#d8dde6" xml:space="preserve">Great Britain</text>'
has frame-0001-menu.svg '<rect x="0" y="89" width="280" height="21"'
has frame-0001-menu.svg '<rect x="300" y="0" width="300" height="480"'
has frame-0002-menu.svg 'fill="rgba(255,255,255,1)" xml:space="preserve">1) Britain 1</text>'
has frame-0002-menu.svg 'fill="rgba(0,255,0,1)" xml:space="preserve"> 00:00.000</text>'
has frame-0003-results.svg 'fill="rgba(255,0,0,1)" xml:space="preserve">+00:01.500</text>'
has frame-0003-results.svg 'fill="#ffbf3c" xml:space="preserve">Results Britain 1</text>'
frames=$(ls "$work/frames" 2>/dev/null | tr '\n' ' ')
check "three frames ($frames)" test "$(ls "$work/frames" | wc -l)" -eq 3
summary
