#!/bin/sh
# scripts/package makes the two zips and their SHA-256 files; the player's
# zip holds exactly the DLL (the very one this build made), tollvane-bests,
# the licences and a read-me with Windows line endings; the debug zip holds
# the debug file that belongs to that DLL.
#   check_package.sh SOURCE_ROOT BUILT_DLL VERSION
set -u
root=$1 built=$2 version=$3
. "$(dirname "$0")/checks.sh"
package() { TOLLVANE_PACKAGE_BUILD=$work/build TOLLVANE_DIST=$work/dist "$root/scripts/package"; }
check "scripts/package makes the release" package || { summary; exit; }
zip=$work/dist/Tollvane-$version-win32.zip
debugzip=$work/dist/Tollvane-$version-win32-debug.zip
check "the player's zip and its SHA-256" sh -c "cd '$work/dist' && sha256sum -c 'Tollvane-$version-win32.zip.sha256'"
check "the debug zip and its SHA-256" sh -c "cd '$work/dist' && sha256sum -c 'Tollvane-$version-win32-debug.zip.sha256'"
mkdir "$work/player" "$work/debug"
(cd "$work/player" && cmake -E tar xf "$zip")
(cd "$work/debug" && cmake -E tar xf "$debugzip")
contents=$(cd "$work/player" && ls | tr '\n' ' ')
check "the player's zip holds: $contents" test "$contents" = \
  "LICENSE.txt NOTICE-gcc-runtime.txt NOTICE-mingw-w64-runtime.txt README.txt Tollvane.dll tollvane-bests.exe "
check "the debug zip holds the debug file alone" test "$(ls "$work/debug")" = "Tollvane.dll.debug"
check "the DLL in the zip is the one the build made" cmp "$work/player/Tollvane.dll" "$built"
readme=$work/player/README.txt
windows_lines() { test "$(tr -cd '\r' < "$1" | wc -c)" -eq "$(wc -l < "$1")" -a "$(wc -l < "$1")" -gt 10; }
for text in README.txt LICENSE.txt NOTICE-gcc-runtime.txt NOTICE-mingw-w64-runtime.txt; do
  check "$text has Windows line endings" windows_lines "$work/player/$text"
done
check "the read-me is a read-me ($(wc -l < "$readme") lines)" test "$(wc -l < "$readme")" -gt 50
# tollvane-bests.exe says what it is in its properties, as the DLL does.
resource() { llvm-readobj --coff-resources "$work/player/tollvane-bests.exe" | grep -q 'Type: VERSIONINFO'; }
check "tollvane-bests.exe carries a version resource" resource
check "the read-me names the version" grep -q "Tollvane $version" "$work/player/README.txt"
# Each heading's rule (a line of = or -) is as long as the heading above it.
rules_fit() {
  tr -d '\r' < "$readme" | awk '/^(=+|-+)$/ && NR > 1 && length($0) != length(above) {
      print "line " NR ": a rule of " length($0) " under a heading of " length(above) ": " above; bad = 1 }
    { above = $0 } END { exit bad }'
}
check "each heading's rule fits it, the title's too" rules_fit
cp "$work/debug/Tollvane.dll.debug" "$work/player/"
check "every file of both zips matches the contents list" sh -c "cd '$work/player' && sha256sum -c '$work/dist/Tollvane-$version-win32.contents.sha256'"
export_rva=$(i686-w64-mingw32-objdump -p "$work/player/Tollvane.dll" | sed -n 's/.*+base\[ *1\] *\([0-9a-f]*\) Export RVA.*/\1/p')
check "the debug file belongs to the DLL" "$root/scripts/symbolize" --dll "$work/player/Tollvane.dll" "0x$export_rva"
# A second run into the same folder, which the first one made: it empties it.
echo stray > "$work/dist/stray.txt"
emptied() { package && [ ! -e "$work/dist/stray.txt" ] && (cd "$work/dist" && sha256sum -c "Tollvane-$version-win32.zip.sha256"); }
check "a second run empties the folder the first made" emptied
summary
