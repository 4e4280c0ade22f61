#!/bin/sh
# tests/wine_server.sh leaves a Wine server that ran before the suite as it
# found it: in a scratch prefix with a server of its own running, the suite
# fixture's start and stop run, and then that server still runs.
#   check_wine_server.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
at_exit() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; }
says() {  # text, then the command
  text=$1; shift
  "$@" > "$work/said" 2>&1; status=$?
  cat "$work/said"
  [ "$status" -eq 0 ] && grep -q "$text" "$work/said"
}
# wineserver -p starts no second server where one runs, and says so with 2.
running() { wineserver -p; [ $? -eq 2 ]; }
check "a scratch prefix is made" "$root/scripts/wine-prefix"
check "a server of its own runs there" wineserver -p
check "the fixture's start finds it running" says "was running already" "$root/tests/wine_server.sh" start "$work/mark"
check "the fixture's stop leaves it" says "left the Wine server" "$root/tests/wine_server.sh" stop "$work/mark"
check "the server still runs" running
summary
