#!/bin/sh
# Rooms only look down. A room is a folder of src/, tests/ or tools/ (those
# three are the include roots); each has a rank. A file may include a header
# of its own folder or of a room of lower rank, and nothing by a relative
# path. The rooms that decide (ranks 0 to 3) include no platform header.
# What ships (src/) sits below what tests it (tests/), and the tools share
# the tests' support; nothing includes a test, and only tests/support/ is
# included from outside its own folder within tests/ and tools/.
set -eu
root=$1
cd "$root"
ranks='src/cpu:0 src/text:0 src/ports:0 src/version:0 src/memory:0 src/catalogue:1 src/results:1 src/run:2 src/pages:3
       src/win32:4 src/plugin:5 src/bests:4
       tests/support:6
       tests/core:7 tests/win32:7 tests/fuzz:7 tests:7 tools/host:7 tools/bench:7 tools/sweep:7'
rank_of() {
  for pair in $ranks; do
    [ "${pair%:*}" = "$1" ] && { echo "${pair##*:}"; return; }
  done
  echo ""
}
# The room a header named by an include lies in: the first include root that holds it.
room_of_include() {
  for tree in src tests tools; do
    [ -f "$tree/$1" ] && { echo "$tree/${1%%/*}"; return; }
  done
  case $1 in version/*) echo src/version; return ;; esac  # made by the build
  echo ""
}
fail=0
checked=0
for file in $(find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print | sort); do
  case $file in
    */*/*) room=$(echo "$file" | cut -d/ -f1-2) ;;
    *) room=${file%%/*} ;;
  esac
  own=$(rank_of "$room")
  [ -n "$own" ] || { echo "FAILED: $file: room $room/ has no rank in tests/check_layers.sh"; fail=$((fail + 1)); continue; }
  checked=$((checked + 1))
  for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
    case $target in
      ../*|*/../*|./*) echo "FAILED: $file includes $target by a relative path"; fail=$((fail + 1)); continue ;;
      */*) ;;
      *) continue ;;  # a header beside the file
    esac
    theirs_room=$(room_of_include "$target")
    [ "$theirs_room" = "$room" ] && continue
    theirs=$(rank_of "$theirs_room")
    if [ -z "$theirs" ]; then
      echo "FAILED: $file includes $target from no known room"; fail=$((fail + 1))
    elif [ "$theirs" -ge "$own" ]; then
      echo "FAILED: $file ($room, rank $own) includes $target ($theirs_room, rank $theirs)"; fail=$((fail + 1))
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
