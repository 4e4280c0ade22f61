#!/bin/sh
# scripts/symbolize turns an offset inside the DLL into its function and
# source line, in both of its forms, and refuses a debug file of another DLL.
#   check_symbolize.sh SOURCE_ROOT DLL
set -u
root=$1 dll=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# The export's address, relative to the load address, from the export table.
rva=$(i686-w64-mingw32-objdump -p "$dll" | sed -n 's/.*+base\[ *1\] *\([0-9a-f]*\) Export RVA.*/\1/p')
for form in "0x$rva" "Tollvane.dll+0x$rva"; do
  out=$("$root/scripts/symbolize" --dll "$dll" "$form" 2>&1)
  if [ "$out" = "$(printf 'VNK_CreatePlugin\nsrc/plugin/Entry.cpp:4')" ]; then
    echo "ok: $form is VNK_CreatePlugin at src/plugin/Entry.cpp:4"
  else
    echo "FAILED: $form gave: $out"; fail=$((fail + 1))
  fi
done
cp "$dll" "$work/Tollvane.dll"
cp "$dll.debug" "$work/Tollvane.dll.debug"
printf 'x' | dd of="$work/Tollvane.dll.debug" bs=1 seek=4096 conv=notrunc status=none
if "$root/scripts/symbolize" --dll "$work/Tollvane.dll" "0x$rva" >"$work/out" 2>&1 ||
   ! grep -q "does not belong" "$work/out"; then
  echo "FAILED: a changed debug file was not refused: $(cat "$work/out")"; fail=$((fail + 1))
else
  echo "ok: refused: $(cat "$work/out")"
fi
echo "$((3 - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
