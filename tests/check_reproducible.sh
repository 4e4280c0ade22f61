#!/bin/sh
# The same sources give a byte-identical Tollvane.dll and Tollvane.dll.debug
# whatever the source folder, the build folder and the time: the suite's own
# DLL (built in the checkout) against one built from a copy of the tree at
# another path, in a build folder outside it, later, with SOURCE_DATE_EPOCH
# set.
#   check_reproducible.sh SOURCE_ROOT DLL
set -u
root=$1 dll=$2
. "$(dirname "$0")/checks.sh"
copy() {  # the tree's files, without what builds leave in it
  mkdir -p "$1"
  if command -v git >/dev/null && git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf - 2>/dev/null)
  else
    (cd "$root" && tar cf - --exclude=./build --exclude='./build-*' --exclude=./dist --exclude=./demo-out .)
  fi | (cd "$1" && tar xf -)
}
source=$work/a-much-longer-second-path/src
copy "$source"
built() {
  (cd "$source" && cmake --preset package -B "$work/elsewhere-build" >/dev/null) &&
    SOURCE_DATE_EPOCH=1700000000 cmake --build "$work/elsewhere-build" --target Tollvane -j "$(nproc)" >/dev/null
}
check "the copy builds" built
same() {  # file
  one=$(sha256sum < "$(dirname "$dll")/$1" | cut -d' ' -f1)
  two=$(sha256sum < "$work/elsewhere-build/$1" | cut -d' ' -f1)
  echo "$one, $two"
  [ "$one" = "$two" ] || { cmp -l "$(dirname "$dll")/$1" "$work/elsewhere-build/$1" | head -5; return 1; }
}
for file in Tollvane.dll Tollvane.dll.debug; do
  check "$file is the same from both" same "$file"
done
summary
