#!/bin/sh
# On a processor without SSE2 (a Pentium III, emulated by qemu's user mode
# running Wine, whose CPUID then has no SSE2), both shipped files decline
# rather than fault: the stand-in host gets null from the DLL's factory and
# runs to its script's end with no call on the game object and no debug
# output; tollvane-bests says so in one line and exits 2. The same runs on
# this machine's own processor are the control. One emulated run of each
# file (a Wine start under the emulator costs about 80 s of CPU), the two at
# once. The emulator runs SSE2 code for its Pentium III too, so it does not
# show that none runs before the check: check_dll.sh does.
#   check_old_processor.sh HOST DLL SCRIPT TOOL RESULTS_FILE
set -u
host=$1 dll=$2 script=$3 tool=$4 results=$5
. "$(dirname "$0")/checks.sh"
loader=/usr/lib/wine/wine  # Wine's 32-bit loader, which the emulator runs
export WINEDEBUG=-all,+debugstr
emulated() { WINELOADERNOEXEC=1 qemu-i386 -cpu pentium3 "$loader" "$@"; }
check "qemu-i386 is there (scripts/bootstrap installs qemu-user)" command -v qemu-i386 || { summary; exit; }
check "Wine's 32-bit loader is at $loader" test -x "$loader" || { summary; exit; }

emulated "$host" "$dll" "$script" > "$work/host.old" 2>&1 &
host_run=$!
emulated "$tool" "$(winepath -w "$results" 2>/dev/null)" > "$work/tool.old" 2>&1 &
tool_run=$!
wine "$host" "$dll" "$script" > "$work/host.new" 2>&1
echo "exit $?" >> "$work/host.new"
wine "$tool" "$(winepath -w "$results" 2>/dev/null)" > "$work/tool.new" 2>&1
echo "exit $?" >> "$work/tool.new"
wait "$host_run"
echo "exit $?" >> "$work/host.old"
wait "$tool_run"
echo "exit $?" >> "$work/tool.old"

debug_lines() { grep -c ':warn:debugstr:OutputDebugStringA' "$1"; }
# What the plug-in did: the lines the host indents under its actions.
calls() { grep '^  ' "$1" | tr -d '\r'; }
declined() {
  cat "$work/host.old"
  [ "$(calls "$work/host.old")" = "  -> null" ] && [ "$(debug_lines "$work/host.old")" -eq 0 ] &&
    grep -qx "the script's end" "$work/host.old" && grep -q '^host: all well' "$work/host.old" &&
    grep -qx 'exit 0' "$work/host.old"
}
check "Pentium III: the factory gives null; no call on the game, no debug output, the script ends well" declined
control() {
  [ "$(calls "$work/host.new")" = "  -> object" ] && [ "$(debug_lines "$work/host.new")" -gt 0 ] &&
    grep -qx 'exit 0' "$work/host.new"
}
check "this processor: an object, and the reader's debug output ($(debug_lines "$work/host.new") lines)" control
refused() {
  cat "$work/tool.old"
  [ "$(grep -v '^exit' "$work/tool.old" | tr -d '\r')" = \
    "tollvane-bests: this processor has no SSE2 (Pentium 4, Athlon 64 and later)" ] &&
    grep -qx 'exit 2' "$work/tool.old"
}
check "Pentium III: tollvane-bests says so in one line and exits 2" refused
check "this processor: tollvane-bests reads the file" grep -qx 'exit 0' "$work/tool.new"
summary
