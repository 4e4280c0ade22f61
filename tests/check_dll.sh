#!/bin/sh
# What Tollvane.dll is, beyond what every shipped program is (check_pe.sh),
# from its file and its linker map:
#   - exactly one export, VNK_CreatePlugin, by its plain name;
#   - no TLS directory, no x87 instruction (the x87 control word cannot
#     change what it computes), no access through fs: (no SEH frames, so the
#     NO_SEH flag is true), NO_SEH, ASLR and DEP set, read-only resources;
#   - the code that runs before the processor check (the factory and the
#     entry point) and the check itself hold only instructions of the
#     Pentium, the oldest processor Windows XP SP3 runs on: no SSE, MMX or
#     P6 instruction; and the factory asks the check before anything else.
# The last holds for tollvane-bests.exe too: its entry point, the console
# calls it makes on a processor too old, and the check.
#   check_dll.sh DLL MAP TOOL TOOL_MAP
set -u
dll=$1 map=$2 tool=$3 tool_map=$4
. "$(dirname "$0")/checks.sh"
i686-w64-mingw32-objdump -p "$dll" > "$work/headers"
i686-w64-mingw32-objdump -d "$dll" > "$work/code"
llvm-readobj --sections "$dll" | sed -n '/Name: .rsrc/,/^  }/p' > "$work/resources"

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' "$work/headers" | sed '1d;/^$/d' | awk '{print $NF}')
check "exports exactly VNK_CreatePlugin ($exports)" test "$exports" = "VNK_CreatePlugin"
check "no TLS directory" not grep -q 'TLS Directory' "$work/headers"
check "no x87 instruction" not grep -Eq \
  '[[:space:]]f(n?stcw|ldcw|ld[z1]?|st|stp|ild|istp|isttp|add|sub|mul|div|com|ucom|xch|chs|abs|sqrt)[[:space:]sl]' \
  "$work/code"
check "no access through fs: (no SEH frame)" not grep -q '%fs:' "$work/code"
characteristics=$(awk '$1 == "DllCharacteristics" {print $2}' "$work/headers")
check "NO_SEH, ASLR and DEP (DllCharacteristics $characteristics)" \
  test $((0x$characteristics & 0x540)) -eq $((0x540))
read_only() { grep -q IMAGE_SCN_MEM_READ "$1" && ! grep -q IMAGE_SCN_MEM_WRITE "$1"; }
check "read-only resources" read_only "$work/resources"

# The code sections of the objects built for the Pentium, from the map: a
# section's name, then (on the same line or the next) its address, size and
# object file; each disassembled from the file itself.
pentium() {  # file, map, objects (a pattern), entry, the other functions there
  file=$1 map=$2 objects=$3 entry=$4
  shift 4
  name=$(basename "$file")
  awk -v objects="$objects" '/^Linker script and memory map/ { live = 1; next }
    !live { next }
    /^ \.text[^ ]*$/ { pending = $1; next }
    pending != "" && /^ +0x[0-9a-f]+ +0x[0-9a-f]+ / { $0 = " " pending " " $0 }
    { pending = "" }
    /^ \.text[^ ]* +0x[0-9a-f]+ +0x[0-9a-f]+ / && $4 ~ ("\\((" objects ")\\.cpp\\.obj\\)$") && $3 != "0x0" {
      print $2, $3, $1 }' "$map" > "$work/pentium"
  : > "$work/pentium-code"
  while read -r address size section; do
    i686-w64-mingw32-objdump -d --start-address="$address" --stop-address=$((address + size)) "$file" |
      sed -n '/^ *[0-9a-f]*:/p' >> "$work/pentium-code"
  done < "$work/pentium"
  sections=$(awk '{print $3}' "$work/pentium" | tr '\n' ' ')
  all_there() { for symbol in "$entry" "$@"; do grep -q "$symbol" "$work/pentium" || return 1; done; }
  check "$name: $entry and $* are there ($sections)" all_there "$@"
  check "$name: they hold only the Pentium's instructions (no SSE, MMX or P6 instruction)" not grep -Eq \
    '%x?mm[0-9]|mxcsr|fence|prefetch|movnt|clflush|[[:space:]](f?cmov|fu?comip?|sysenter|sysexit)' \
    "$work/pentium-code"
  # The entry's first call is the processor check.
  check_address=$(awk '/^ +0x[0-9a-f]+ +ProcessorSuffices\(\)$/ {print $1}' "$map")
  set -- $(grep "$entry" "$work/pentium")
  first_call=$(i686-w64-mingw32-objdump -d --start-address="$1" --stop-address=$(($1 + $2)) "$file" |
               awk '$0 ~ /[[:space:]]call[[:space:]]/ {print $NF; exit}')
  check "$name: $entry calls the processor check first (call $first_call, the check at $check_address)" \
    test "$((first_call))" -eq "$((check_address))"
}
pentium "$dll" "$map" "Entry|Processor" VNK_CreatePlugin DllMain ProcessorSuffices
pentium "$tool" "$tool_map" "BestsEntry|Processor" mainCRTStartup ReadConsoleFacts AskForEnter ProcessorSuffices
summary
