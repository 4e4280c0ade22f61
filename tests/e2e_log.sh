#!/bin/sh
# An end-to-end test: the stand-in host runs a script plainly; its output is
# the test's, and on success it is kept as LOG, the log that the test's
# variants (check_same_log.sh) compare theirs with, so that the plain run is
# made once per suite run. A failed run keeps no log.
#   e2e_log.sh LOG HOST DLL SCRIPT
set -u
log=$1
shift
mkdir -p "$(dirname "$log")"
rm -f "$log"
WINEDEBUG=-all wine "$@" >"$log.partial" 2>&1
status=$?
cat "$log.partial"
if [ "$status" -eq 0 ]; then mv "$log.partial" "$log"; else rm -f "$log.partial"; fi
exit "$status"
