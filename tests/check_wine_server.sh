#!/bin/sh
# tests/wine_server.sh, the suite's Wine-server fixture, in scratch prefixes:
# on a prefix that does not exist yet it makes it and starts a server of its
# own, which stop stops; a server that ran before it is left as it found
# it; and where no server can start, it fails and says so.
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

echo "a file where the prefix's folder would be" > "$work/file"
no_server() { WINEPREFIX="$work/file/prefix" "$fixture" start "$work/mark"; }
check "a prefix that cannot be made: start fails and says so" says 1 "FAILED" no_server
summary
