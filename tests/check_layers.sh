#!/bin/sh
# Rooms only look down. Each folder has a rank; a file may include a header
# of its own folder or of a folder of lower rank, and nothing by a relative
# path. The rooms that decide (ranks 0 to 3) include no platform header.
# tests/ is the top: nothing outside it includes from it.
set -eu
root=$1
cd "$root"
ranks='text:0 calllog:0 ports:0 version:0 catalogue:1 results:1 run:2 pages:3 win32:4 plugin:5
       testsupport:6 bests:7 tools:7 host:7 tests:8'
rank_of() {
  for pair in $ranks; do
    [ "${pair%%:*}" = "$1" ] && { echo "${pair#*:}"; return; }
  done
  echo ""
}
fail=0
checked=0
for file in $(find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o \
                   \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort); do
  room=${file%%/*}
  [ "$room" = "$file" ] && { echo "FAILED: $file lies in no room"; fail=$((fail + 1)); continue; }
  own=$(rank_of "$room")
  [ -n "$own" ] || { echo "FAILED: $file: room $room/ has no rank in tests/check_layers.sh"; fail=$((fail + 1)); continue; }
  checked=$((checked + 1))
  for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
    case $target in
      */*) ;;
      *) continue ;;  # a header beside the file
    esac
    case $target in
      ../*|*/../*|./*) echo "FAILED: $file includes $target by a relative path"; fail=$((fail + 1)); continue ;;
    esac
    dir=${target%%/*}
    [ "$dir" = "$room" ] && continue
    theirs=$(rank_of "$dir")
    if [ -z "$theirs" ]; then
      echo "FAILED: $file includes $target from no known room"; fail=$((fail + 1))
    elif [ "$theirs" -ge "$own" ]; then
      echo "FAILED: $file ($room, rank $own) includes $target ($dir, rank $theirs)"; fail=$((fail + 1))
    fi
  done
  if [ "$own" -le 3 ] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(windows|winbase|windef|io|direct|unistd|fcntl|dirent)\.h>|<sys/' "$file"; then
    echo "FAILED: $file ($room) includes a platform header"; fail=$((fail + 1))
  fi
done
[ "$checked" -gt 0 ] || { echo "FAILED: no source files under $root"; exit 1; }
echo "$checked files checked, $fail faults"
echo "$(( fail == 0 ? 1 : 0 )) passed, $(( fail == 0 ? 0 : 1 )) failed"
[ "$fail" -eq 0 ]
