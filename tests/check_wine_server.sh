#!/bin/sh
# tests/wine_server.sh, the suite's Wine-server fixture, in scratch prefixes:
# on a prefix that does not exist yet it makes it and starts a server of its
# own, which stop stops; a server that ran before it is left as it found
# it; a run interrupted before its stop leaves a mark, by which the next
# start knows the server as the suite's and stops it, but not a server that
# runs in its place; and where no server can start, it fails and says so.
#   check_wine_server.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
at_exit() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; }
says() {  # status, text, then the command
  status=$1 text=$2
  shift 2
  "$@" > "$work/said" 2>&1
  got=$?
  cat "$work/said"
  [ "$got" -eq "$status" ] && grep -q "$text" "$work/said"
}
# wineserver -p starts no second server where one runs, and says so with 2.
running() { wineserver -p; [ $? -eq 2 ]; }
fixture=$root/tests/wine_server.sh

check "a new prefix: start makes it and starts a server" says 0 "started a Wine server" "$fixture" start "$work/mark"
check "  the prefix is made" test -f "$WINEPREFIX/system.reg"
check "  stop stops that server" says 0 "stopped the Wine server" "$fixture" stop "$work/mark"
check "  and no server runs" not running
wineserver -k 2>/dev/null

check "a server of its own runs in the prefix" wineserver -p
check "  start finds it running" says 0 "was running already" "$fixture" start "$work/mark"
check "  stop leaves it" says 0 "left the Wine server" "$fixture" stop "$work/mark"
check "  the server still runs" running
at_exit

# A run interrupted before its stop: its mark and its server are left.
check "an interrupted run: start starts a server" says 0 "started a Wine server" "$fixture" start "$work/mark"
left=$(sed -n 's/^server \([0-9]*\) .*/\1/p' "$work/mark")
check "  its mark names the server ($left)" test -n "$left" -a -d "/proc/${left:-none}"
check "  the next start stops that server" says 0 "stopped the Wine server that an interrupted run" \
  "$fixture" start "$work/mark"
# Gone, or a zombie its parent has not reaped yet.
gone() { [ ! -d "/proc/$1" ] || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
check "  which is gone" gone "$left"
check "  and starts one of its own anew" says 0 "started a Wine server" sed -n 1p "$work/mark"
check "  which stop stops" says 0 "stopped the Wine server that the suite" "$fixture" stop "$work/mark"
check "  and no server runs" not running
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
# A mark left, but the server that runs now is someone else's.
check "a mark left by a run whose server has ended" says 0 "started a Wine server" "$fixture" start "$work/mark"
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
check "  another server runs in its place" wineserver -p
check "  start leaves that one" says 0 "was running already" "$fixture" start "$work/mark"
check "  stop leaves it too" says 0 "left the Wine server" "$fixture" stop "$work/mark"
check "  it still runs" running
at_exit

echo "a file where the prefix's folder would be" > "$work/file"
no_server() { WINEPREFIX="$work/file/prefix" "$fixture" start "$work/mark"; }
check "a prefix that cannot be made: start fails and says so" says 1 "FAILED" no_server
summary
