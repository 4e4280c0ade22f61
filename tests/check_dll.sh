#!/bin/sh
# The DLL exports exactly VNK_CreatePlugin, by its plain name, and imports
# only Windows system DLLs.
set -eu
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll")
echo "$dump" | grep -q 'file format pei-i386' || { echo "not a 32-bit PE: $dll"; exit 1; }
exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed '1d;/^$/d' | awk '{print $NF}')
echo "exports: $exports"
[ "$exports" = "VNK_CreatePlugin" ] || { echo "expected exactly VNK_CreatePlugin"; exit 1; }
imports=$(echo "$dump" | awk '/DLL Name:/ {print $3}' | sort -u)
echo "imports:" $imports
for name in $imports; do
  case $(echo "$name" | tr 'A-Z' 'a-z') in
    kernel32.dll|msvcrt.dll|user32.dll|api-ms-win-crt-*.dll) ;;
    *) echo "unexpected import: $name"; exit 1 ;;
  esac
done
echo "1 passed, 0 failed"
