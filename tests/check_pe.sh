#!/bin/sh
# What a shipped program (Tollvane.dll, tollvane-bests.exe) asks of Windows,
# from its file and its linker map:
#   - exactly the imports of its committed list, each declared by MinGW's
#     headers for Windows XP SP3 (a probe compiled with them, which hide
#     what XP lacks), and none of a fixed list of thread, process and
#     exception functions that neither has any business with;
#   - Windows 5.1 (XP) in its version fields, and at most MAX_BYTES;
#   - nothing of a thread library or of the C++ runtime in its linker map.
# UNDECLARED names the C runtime start-up's own imports, which MinGW declares
# in no public header (tests/msvcrt-startup.names says why they are safe):
# the probe declares them itself.
#   check_pe.sh FILE MAP EXPECTED_IMPORTS CC MAX_BYTES [UNDECLARED]
set -u
file=$1 map=$2 expected=$3 cc=$4 max=$5 undeclared=${6:-/dev/null}
. "$(dirname "$0")/checks.sh"
i686-w64-mingw32-objdump -p "$file" > "$work/headers"
llvm-readobj --coff-imports "$file" | awk '/Name:/ {dll=$2} /Symbol:/ {print dll, $2}' | sort > "$work/imports"
grep -v '^#' "$undeclared" > "$work/undeclared" || true
# The committed list, without its comments: a line "DLL FUNCTION", and
# after a # on it, or on a line of its own, why it is there.
sed 's/[[:space:]]*#.*//; /^$/d' "$expected" > "$work/expected"
expected=$work/expected

check "imports exactly $(wc -l < "$expected") functions, those of $(basename "$3")" \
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
  echo '#include <conio.h>'
  echo '#include <signal.h>'
  echo '#include <stdio.h>'
  echo '#include <stdlib.h>'
  echo '#include <string.h>'
  awk '{print "extern char " $1 ";"}' "$work/undeclared"
  echo 'void Probe(void* volatile* out) {'
  awk '{print "    *out = (void*)&" $2 ";"}' "$expected"
  echo '}'
} > "$work/probe.c"
check "every import exists on Windows XP SP3" \
  "$cc" -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -D__MSVCRT_VERSION__=0x0700 -Werror -c "$work/probe.c" -o "$work/probe.o"
field() { awk -v name="$1" '$1 == name {print $2}' "$work/headers"; }
version="$(field MajorOSystemVersion).$(field MinorOSystemVersion) $(field MajorSubsystemVersion).$(field MinorSubsystemVersion)"
check "Windows 5.1 in the version fields (system and subsystem: $version)" test "$version" = "5.1 5.1"
size=$(stat -c %s "$file")
check "$size bytes, at most $max" test "$size" -le "$max"
check "no thread library and no C++ runtime in the linker map" \
  not grep -Eq 'winpthread|libpthread|libstdc\+\+|libsupc\+\+|__cxa_allocate_exception' "$map"
summary
