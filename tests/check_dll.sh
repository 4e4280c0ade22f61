#!/bin/sh
# The DLL exports exactly VNK_CreatePlugin, by its plain name, imports only
# Windows system DLLs, and (given MAX_BYTES) is smaller than that.
#   check_dll.sh DLL [MAX_BYTES]
set -eu
dll=$1
max=${2:-}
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
if [ -n "$max" ]; then
  size=$(stat -c %s "$dll")
  echo "size: $size bytes (limit $max)"
  [ "$size" -lt "$max" ] || { echo "FAILED: $size bytes, not under $max"; exit 1; }
fi
echo "1 passed, 0 failed"
