#!/bin/sh
# One Wine server through the whole Windows suite (a ctest fixture).
#   wine_server.sh start MARK    before the first test
#   wine_server.sh stop MARK     after the last
# Wine starts its background processes (services, devices, explorer) with
# the first program of a server, and they keep that program's output open
# for as long as they live: under ctest, the first test to start Wine would
# hold its slot until all Wine work ends. So start makes the prefix if there
# is none (scripts/wine-prefix, the one thing that makes prefixes), starts a
# server that stays, and runs one program with its output elsewhere, which
# brings those processes up; every test then finds them running. A server
# that already ran is left as it is, and stop stops only a server that start
# started (MARK says so); a server that cannot start fails the fixture.
set -u
action=$1 mark=$2
export WINEDEBUG=-all
prefix=${WINEPREFIX:-$HOME/.wine}
case $action in
  start)
    rm -f "$mark"
    "$(dirname "$0")/../scripts/wine-prefix" || { echo "FAILED: could not make the Wine prefix $prefix"; exit 1; }
    # Its message to a file: a server that starts keeps its streams open.
    wineserver -p </dev/null >/dev/null 2>"$mark.said"
    started=$?
    said=$(cat "$mark.said")
    rm -f "$mark.said"
    case $started in
      0) echo "started a Wine server for $prefix" > "$mark" ;;
      2) ;;  # one runs already for this prefix: someone else's
      *) echo "FAILED: no Wine server could start for $prefix (wineserver -p: $started) $said"; exit 1 ;;
    esac
    wine cmd /c exit </dev/null >/dev/null 2>&1
    status=$?
    echo "$prefix: $(cat "$mark" 2>/dev/null || echo "a Wine server was running already")"
    [ "$status" -eq 0 ] || { echo "FAILED: wine cmd /c exit gave $status"; exit 1; }
    ;;
  stop)
    if [ -f "$mark" ]; then
      wineserver -k
      wineserver -w
      rm -f "$mark"
      echo "stopped the Wine server that the suite started"
    else
      echo "left the Wine server that ran before the suite"
    fi
    ;;
  *) echo "usage: wine_server.sh start|stop MARK" >&2; exit 2 ;;
esac
