#!/bin/sh
# What Tollvane.dll is, beyond what every shipped program is (check_pe.sh),
# from its file and its linker map:
#   - exactly one export, VNK_CreatePlugin, by its plain name;
#   - no TLS directory, no access through fs: (no SEH frames, so the
#     NO_SEH flag is true), NO_SEH, ASLR and DEP set, read-only resources;
#   - the whole file holds only instructions of the Pentium, the oldest
#     processor Windows XP SP3 runs on, and none of the floating-point
#     unit's: no x87, MMX, SSE or P6 instruction.
# The last holds for tollvane-bests.exe too.
#   check_dll.sh DLL TOOL
set -u
dll=$1 tool=$2
. "$(dirname "$0")/checks.sh"
i686-w64-mingw32-objdump -p "$dll" > "$work/headers"
i686-w64-mingw32-objdump -d "$dll" > "$work/code"
llvm-readobj --sections "$dll" | sed -n '/Name: .rsrc/,/^  }/p' > "$work/resources"

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' "$work/headers" | sed '1d;/^$/d' | awk '{print $NF}')
check "exports exactly VNK_CreatePlugin ($exports)" test "$exports" = "VNK_CreatePlugin"
check "no TLS directory" not grep -q 'TLS Directory' "$work/headers"
check "no access through fs: (no SEH frame)" not grep -q '%fs:' "$work/code"
characteristics=$(awk '$1 == "DllCharacteristics" {print $2}' "$work/headers")
check "NO_SEH, ASLR and DEP (DllCharacteristics $characteristics)" \
  test $((0x$characteristics & 0x540)) -eq $((0x540))
read_only() { grep -q IMAGE_SCN_MEM_READ "$1" && ! grep -q IMAGE_SCN_MEM_WRITE "$1"; }
check "read-only resources" read_only "$work/resources"

# Both files, whole, as disassembled: nothing but the Pentium's integer
# instructions, in our code and in what is linked (libgcc, the runtime's
# glue). No x87 instruction (every one begins with f, wait among them), no
# MMX or SSE register or instruction, and none of the P6's (cmov, fcmov,
# fcomi, sysenter, the long nops) or later ones (tzcnt and its kin, which
# older processors would read as another instruction).
every_processor() {  # file
  i686-w64-mingw32-objdump -d --no-show-raw-insn "$1" |
    awk -F'\t' '/^ *[0-9a-f]+:\t/ { print $2 }' > "$work/instructions"
  grep -Ec . "$work/instructions" > "$work/count"
  grep -E '^(f[a-z0-9]*|wait|emms|cmov[a-z]*|sysenter|sysexit|sysret|syscall|nop[wl]|ud2|(l|m|s)fence|clflush|movnt[a-z]*|prefetch[a-z0-9]*|pause|tzcnt|lzcnt|popcnt|movbe|crc32|rdpmc|xgetbv|xsave[a-z]*)([[:space:]]|$)|%x?mm[0-9]|%st|mxcsr' \
    "$work/instructions" | sort | uniq -c | head -20 > "$work/found"
  cat "$work/found"
  [ "$(cat "$work/count")" -gt 1000 ] && [ ! -s "$work/found" ]
}
check "Tollvane.dll: only the Pentium's integer instructions" every_processor "$dll"
check "$(basename "$tool"): only the Pentium's integer instructions" every_processor "$tool"
summary
