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
# brings those processes up; every test then finds them running.
#
# A server is known as the suite's by MARK alone, which start writes when it
# starts one: the server's process id and the time it started (so that a
# process id used again is no match). A server that already ran is left as
# it is (the prefix may be the player's own ~/.wine). stop stops the server
# MARK names, if it still runs. A run that was interrupted before its stop
# (ctest runs no cleanup fixture on Ctrl-C) leaves its MARK: the next start
# stops the server it names, if that one still runs, and starts anew. A
# server that cannot start fails the fixture.
set -u
action=${1:-} mark=${2:-}
export WINEDEBUG=-all
prefix=${WINEPREFIX:-$HOME/.wine}
# The server of this prefix as "PID START", or nothing: a wineserver works
# in a folder named after its prefix's device and inode, server-DEV-INODE.
server_of_prefix() {
  [ -d "$prefix" ] || return 0
  # shellcheck disable=SC2046
  folder=$(printf 'server-%x-%x' $(stat -c '%d %i' "$prefix"))
  for process in /proc/[0-9]*; do
    case $(cat "$process/comm" 2>/dev/null) in wineserver*) ;; *) continue ;; esac
    [ "$(basename "$(readlink "$process/cwd" 2>/dev/null)")" = "$folder" ] || continue
    # The start time is field 22 of stat; the name before it holds no space.
    echo "${process#/proc/} $(cut -d' ' -f22 "$process/stat" 2>/dev/null)"
    return 0
  done
}
# Stops the server MARK names, where it still serves the prefix.
stop_marked() {
  named=$(sed -n 's/^server //p' "$mark" 2>/dev/null)
  rm -f "$mark"
  [ -n "$named" ] && [ "$(server_of_prefix)" = "$named" ] || return 1
  wineserver -k
  wineserver -w
}
case $action in
  start)
    if [ -f "$mark" ] && stop_marked; then
      echo "stopped the Wine server that an interrupted run of the suite left"
    fi
    rm -f "$mark"
    "$(dirname "$0")/../scripts/wine-prefix" || { echo "FAILED: could not make the Wine prefix $prefix"; exit 1; }
    # Its message to a file: a server that starts keeps its streams open.
    wineserver -p </dev/null >/dev/null 2>"$mark.said"
    started=$?
    said=$(cat "$mark.said")
    rm -f "$mark.said"
    case $started in
      0) printf 'started a Wine server for %s\nserver %s\n' "$prefix" "$(server_of_prefix)" > "$mark" ;;
      2) ;;  # one runs already for this prefix: someone else's
      *) echo "FAILED: no Wine server could start for $prefix (wineserver -p: $started) $said"; exit 1 ;;
    esac
    wine cmd /c exit </dev/null >/dev/null 2>&1
    status=$?
    if [ -f "$mark" ]; then echo "$prefix: $(sed -n 1p "$mark")"; else echo "$prefix: a Wine server was running already"; fi
    [ "$status" -eq 0 ] || { echo "FAILED: wine cmd /c exit gave $status"; exit 1; }
    ;;
  stop)
    if [ ! -f "$mark" ]; then
      echo "left the Wine server that ran before the suite"
    elif stop_marked; then
      echo "stopped the Wine server that the suite started"
    else
      echo "the Wine server that the suite started has ended already"
    fi
    ;;
  *) echo "usage: wine_server.sh start|stop MARK" >&2; exit 2 ;;
esac
