#!/bin/sh
# README.md's figures of the build come from the commands that measure them:
# the DLL's size in KB (1,024 bytes, rounded to the nearest) is what
# scripts/dll-size gives for the build.
#   check_readme_figures.sh SOURCE_ROOT BUILD
set -u
root=$1 build=$2
. "$(dirname "$0")/checks.sh"
bytes=$("$root/scripts/dll-size" "$build" | sed -n 's/^Tollvane\.dll: \([0-9]*\) bytes$/\1/p')
kb=$(( (${bytes:-0} + 512) / 1024 ))
said=$(sed -n 's/.*Copy `Tollvane\.dll` (\([0-9]*\) KB.*/\1/p' "$root/README.md")
check "scripts/dll-size gives the DLL's bytes ($bytes)" test -n "$bytes"
check "README.md gives the DLL as $kb KB (it says ${said:-nothing})" test "${said:-x}" = "$kb"
summary
