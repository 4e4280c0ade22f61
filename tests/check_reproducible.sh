#!/bin/sh
# The same sources give a byte-identical Tollvane.dll and Tollvane.dll.debug
# whatever the source folder, the build folder and the time: two copies of
# the tree at paths of different lengths, one built with SOURCE_DATE_EPOCH
# set and one without, a few seconds apart.
#   check_reproducible.sh SOURCE_ROOT
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {  # the tree's files, without what builds leave in it
  mkdir -p "$1"
  if command -v git >/dev/null && git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf - 2>/dev/null)
  else
    (cd "$root" && tar cf - --exclude=./build --exclude='./build-*' --exclude=./dist --exclude=./demo-out .)
  fi | (cd "$1" && tar xf -)
}
build() {  # source, build folder
  (cd "$1" && cmake --preset package -B "$2" >/dev/null)
  cmake --build "$2" --target Tollvane -j "$(nproc)" >/dev/null
}
copy "$work/a"
copy "$work/a-much-longer-second-path/src"
build "$work/a" "$work/a/build"
sleep 2
SOURCE_DATE_EPOCH=1700000000 build "$work/a-much-longer-second-path/src" "$work/elsewhere-build"
fail=0
for file in Tollvane.dll Tollvane.dll.debug; do
  one=$(sha256sum < "$work/a/build/$file" | cut -d' ' -f1)
  two=$(sha256sum < "$work/elsewhere-build/$file" | cut -d' ' -f1)
  if [ "$one" = "$two" ]; then
    echo "ok: $file $one"
  else
    echo "FAILED: $file differs: $one, $two"
    cmp -l "$work/a/build/$file" "$work/elsewhere-build/$file" | head -5
    fail=$((fail + 1))
  fi
done
echo "$((2 - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
