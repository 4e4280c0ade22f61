#!/bin/sh
# What Tollvane.dll is, from its file and its linker map:
#   - exactly one export, VNK_CreatePlugin, by its plain name;
#   - exactly the imports of the committed list (tests/Tollvane.imports), each
#     declared by MinGW's headers for Windows XP SP3 (a probe compiled with
#     them, which hide what XP lacks), and none of a fixed list of thread,
#     process and exception functions that a plug-in has no business with;
#   - no TLS directory, no x87 instruction (the x87 control word cannot
#     change what it computes), no access through fs: (no SEH frames, so the
#     NO_SEH flag is true), NO_SEH, ASLR and DEP set, read-only resources,
#     Windows 5.1 in its version fields, at most MAX_BYTES;
#   - nothing of a thread library or of the C++ runtime in the linker map.
#   check_dll.sh DLL MAP EXPECTED_IMPORTS CC MAX_BYTES
set -u
dll=$1 map=$2 expected=$3 cc=$4 max=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0 count=0
check() {  # description, then a command that succeeds when it holds
  what=$1; shift
  count=$((count + 1))
  if "$@" >"$work/out" 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; cat "$work/out"; fail=$((fail + 1)); fi
}
dump=$(i686-w64-mingw32-objdump -p "$dll")
llvm-readobj --coff-imports "$dll" | awk '/Name:/ {dll=$2} /Symbol:/ {print dll, $2}' | sort > "$work/imports"
i686-w64-mingw32-objdump -d "$dll" > "$work/code"

exports=$(echo "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed '1d;/^$/d' | awk '{print $NF}')
check "exports exactly VNK_CreatePlugin ($exports)" test "$exports" = "VNK_CreatePlugin"
check "imports exactly $(wc -l < "$expected") functions, those of $(basename "$expected")" \
  diff "$expected" "$work/imports"
forbidden='SuspendThread ResumeThread GetThreadContext SetThreadContext OpenProcess DuplicateHandle
  SetProcessAffinityMask GetProcessAffinityMask CreateThread _beginthread _beginthreadex _endthreadex
  CreateSemaphoreA CreateSemaphoreW SetThreadPriority GetThreadPriority AddVectoredExceptionHandler
  RemoveVectoredExceptionHandler WaitForMultipleObjects GetTickCount64'
found=""
for name in $forbidden; do
  awk '{print $2}' "$work/imports" | grep -qx "$name" && found="$found $name"
done
check "imports none of the forbidden functions${found:+ (found:$found)}" test -z "$found"
# The probe takes the address of every import, as MinGW's headers declare it
# for Windows XP SP3 and msvcrt.dll as XP has it: an import XP lacks is not
# declared there, and the probe does not compile.
{
  echo '#include <windows.h>'
  echo '#include <stdlib.h>'
  echo '#include <string.h>'
  echo 'void* const kImports[] = {'
  awk '{print "    (void*)&" $2 ","}' "$expected"
  echo '};'
} > "$work/probe.c"
check "every import exists on Windows XP SP3" \
  "$cc" -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -D__MSVCRT_VERSION__=0x0700 -Werror -c "$work/probe.c" -o "$work/probe.o"
check "no TLS directory" sh -c "! echo '$dump' | grep -q 'TLS Directory'"
check "no x87 instruction" sh -c "! grep -Eq '[[:space:]]f(n?stcw|ldcw|ld[z1]?|st|stp|ild|istp|isttp|add|sub|mul|div|com|ucom|xch|chs|abs|sqrt)[[:space:]sl]' '$work/code'"
check "no access through fs: (no SEH frame)" sh -c "! grep -q '%fs:' '$work/code'"
characteristics=$(echo "$dump" | awk '$1 == "DllCharacteristics" {print $2}')
check "NO_SEH, ASLR and DEP (DllCharacteristics $characteristics)" \
  test $((0x$characteristics & 0x540)) -eq $((0x540))
check "Windows 5.1 in the version fields" sh -c "echo '$dump' | grep -Eq 'MajorOSystemVersion[[:space:]]+5$' &&
  echo '$dump' | grep -Eq 'MinorOSystemVersion[[:space:]]+1$' && echo '$dump' | grep -Eq 'MajorSubsystemVersion[[:space:]]+5$' &&
  echo '$dump' | grep -Eq 'MinorSubsystemVersion[[:space:]]+1$'"
check "read-only resources" sh -c "llvm-readobj --sections '$dll' | sed -n '/Name: .rsrc/,/^  }/p' | grep -q IMAGE_SCN_MEM_READ &&
  ! llvm-readobj --sections '$dll' | sed -n '/Name: .rsrc/,/^  }/p' | grep -q IMAGE_SCN_MEM_WRITE"
size=$(stat -c %s "$dll")
check "$size bytes, at most $max" test "$size" -le "$max"
check "no thread library and no C++ runtime in the linker map" \
  sh -c "! grep -Eq 'winpthread|libpthread|libstdc\+\+|libsupc\+\+|__cxa_allocate_exception' '$map'"
echo "$((count - fail)) passed, $fail failed"
[ "$fail" -eq 0 ]
