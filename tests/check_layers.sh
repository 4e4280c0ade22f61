#!/bin/sh
# Parts only look down. A part is a folder of src/, tests/ or tools/ (those
# three are the include roots); each has a rank. A file may include a header
# of its own folder or of a part of lower rank, and nothing by a relative
# path. The parts that decide (ranks 0 to 4) include no platform header.
# What ships (src/) sits below what tests it (tests/), and the tools share
# the tests' support; nothing includes a test, and only tests/support/ is
# included from outside its own folder within tests/ and tools/.
#   check_layers.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
cd "$root"
ranks='src/bits:0 src/ports:0 src/version:0 src/memory:0 src/text:1 src/catalogue:2 src/results:2 src/run:3
       src/pages:4 src/bests:4 src/win32:5 src/native:5 src/plugin:6
       tests/support:7
       tests/core:8 tests/win32:8 tests/fuzz:8 tests:8 tools/host:8 tools/bench:8 tools/sweep:8'
rank_of() {
  for pair in $ranks; do
    [ "${pair%:*}" = "$1" ] && { echo "${pair##*:}"; return; }
  done
  echo ""
}
# The part a header named by an include lies in: the first include root that holds it.
part_of_include() {
  for tree in src tests tools; do
    [ -f "$tree/$1" ] && { echo "$tree/${1%%/*}"; return; }
  done
  case $1 in version/*) echo src/version; return ;; esac  # made by the build
  echo ""
}
# Each fault of one file, a line each; nothing when it looks down.
faults() {  # file
  file=$1
  case $file in
    */*/*) part=$(echo "$file" | cut -d/ -f1-2) ;;
    *) part=${file%%/*} ;;
  esac
  own=$(rank_of "$part")
  [ -n "$own" ] || { echo "$file: part $part/ has no rank in tests/check_layers.sh"; return; }
  for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
    case $target in
      ../*|*/../*|./*) echo "$file includes $target by a relative path"; continue ;;
      */*) ;;
      *) continue ;;  # a header beside the file
    esac
    theirs_part=$(part_of_include "$target")
    [ "$theirs_part" = "$part" ] && continue
    theirs=$(rank_of "$theirs_part")
    if [ -z "$theirs" ]; then
      echo "$file includes $target from no known part"
    elif [ "$theirs" -ge "$own" ]; then
      echo "$file ($part, rank $own) includes $target ($theirs_part, rank $theirs)"
    fi
  done
  platform='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(windows|winbase|windef|io|direct|unistd|fcntl|dirent)\.h>|<sys/'
  if [ "$own" -le 4 ] && grep -Eq "$platform" "$file"; then
    echo "$file ($part) includes a platform header"
  fi
}
files=$(find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print | sort)
for file in $files; do faults "$file"; done > "$work/faults"
check "there are source files to check" test -n "$files"
check "each of $(echo "$files" | wc -w) files includes only its own part and parts below it" \
  sh -c "cat '$work/faults'; test ! -s '$work/faults'"
summary
