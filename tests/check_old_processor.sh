#!/bin/sh
# On a Pentium III (emulated by qemu's user mode running Wine; its CPUID has
# SSE and no SSE2), both shipped files run as on this machine's processor: a
# whole training rally through the stand-in host gives the plain run's log
# (LOG, which that run's test keeps: e2e_log.sh), and tollvane-bests prints
# the same report with the same exit status as it does here. The two
# emulated runs go at once (a Wine start under the emulator costs about
# 80 s of CPU). The emulator runs SSE2 code for its Pentium III too, so it
# does not show that no such instruction runs: check_dll.sh does.
#   check_old_processor.sh LOG HOST DLL SCRIPT TOOL RESULTS_FILE
set -u
log=$1 host=$2 dll=$3 script=$4 tool=$5 results=$6
. "$(dirname "$0")/checks.sh"
loader=/usr/lib/wine/wine  # Wine's 32-bit loader, which the emulator runs
export WINEDEBUG=-all
emulated() { WINELOADERNOEXEC=1 qemu-i386 -cpu pentium3 "$loader" "$@"; }
check "qemu-i386 is there (scripts/bootstrap installs qemu-user)" command -v qemu-i386 || { summary; exit; }
check "Wine's 32-bit loader is at $loader" test -x "$loader" || { summary; exit; }
file=$(winepath -w "$results" 2>/dev/null)

emulated "$host" "$dll" "$script" > "$work/host.old" 2>&1 &
host_run=$!
emulated "$tool" "$file" > "$work/tool.old" 2>&1 &
tool_run=$!
wine "$tool" "$file" > "$work/tool.new" 2>&1
echo "exit $?" >> "$work/tool.new"
wait "$host_run"
host_status=$?
wait "$tool_run"
echo "exit $?" >> "$work/tool.old"

rally() {
  [ "$host_status" -eq 0 ] || { echo "exit status $host_status"; tail -5 "$work/host.old"; return 1; }
  [ -f "$log" ] || { echo "no log of the plain run at $log: its test has not passed"; return 1; }
  cmp -s "$log" "$work/host.old" || { diff "$log" "$work/host.old" | head -20; return 1; }
}
check "Pentium III: a whole rally gives the plain run's log ($(wc -l < "$work/host.old") lines)" rally
report() {
  cmp -s "$work/tool.new" "$work/tool.old" || { diff "$work/tool.new" "$work/tool.old" | head -20; return 1; }
}
check "Pentium III: tollvane-bests prints this processor's report ($(wc -l < "$work/tool.old") lines, $(tail -1 "$work/tool.old"))" report
summary
