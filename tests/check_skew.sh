#!/bin/sh
# A script's output when the plug-in is entered at a stack offset of N
# modulo 16 is the output of a plain run, and both runs pass.
#   check_skew.sh HOST DLL SCRIPT N
set -u
host=$1 dll=$2 script=$3 skew=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
WINEDEBUG=-all wine "$host" "$dll" "$script" >"$out/plain" 2>&1
plain=$?
WINEDEBUG=-all wine "$host" --stack-skew "$skew" "$dll" "$script" >"$out/skewed" 2>&1
skewed=$?
if [ "$plain" -ne 0 ] || [ "$skewed" -ne 0 ]; then
  echo "FAILED: exit status $plain plain, $skewed at skew $skew"; tail -5 "$out/skewed"; echo "0 passed, 1 failed"; exit 1
fi
if ! cmp -s "$out/plain" "$out/skewed"; then
  echo "FAILED: output at skew $skew differs"; diff "$out/plain" "$out/skewed" | head -20; echo "0 passed, 1 failed"; exit 1
fi
echo "same output at skew $skew ($(wc -l < "$out/plain") lines)"
echo "1 passed, 0 failed"
