#!/bin/sh
# One Wine server through the whole Windows suite (a ctest fixture).
#   wine_server.sh start MARK    before the first test
#   wine_server.sh stop MARK     after the last
# Wine starts its background processes (services, devices, explorer) with
# the first program of a server, and they keep that program's output open
# for as long as they live: under ctest, the first test to start Wine would
# hold its slot until all Wine work ends. So start starts a server that
# stays, makes the prefix if there is none, and runs one program with its
# output elsewhere, which brings those processes up; every test then finds
# them running. If a server already ran, it is left as it is, and stop
# stops only a server that start started (MARK says so).
set -u
action=$1 mark=$2
export WINEDEBUG=-all
case $action in
  start)
    rm -f "$mark"
    # 2: a server already runs for this prefix, someone else's.
    if wineserver -p </dev/null >/dev/null 2>&1; then
      echo "started a Wine server for ${WINEPREFIX:-$HOME/.wine}" > "$mark"
    fi
    wine cmd /c exit </dev/null >/dev/null 2>&1
    status=$?
    echo "${WINEPREFIX:-$HOME/.wine}: $(cat "$mark" 2>/dev/null || echo "a Wine server was running already")"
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
