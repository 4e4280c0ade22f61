#!/bin/sh
# The results-file reader's debug messages, seen the way a debugger sees them:
# through Wine's debug channel, on the real DLL in the stand-in host.
set -eu
host=$1 dll=$2 dir=$3
status=0
count=0
for script in "$dir"/*.host; do
  [ -f "$script" ] || { echo "no scripts in $dir"; exit 1; }
  count=$((count + 1))
  expected=${script%.host}.expected
  actual=$(WINEDEBUG=-all,+debugstr wine "$host" "$dll" "$script" 2>&1 >/dev/null |
           sed -n 's/^[0-9a-f]*:warn:debugstr:OutputDebugStringA "\(.*\)"$/\1/p')
  if [ "$actual" = "$(cat "$expected")" ]; then
    echo "ok: $(basename "$script")"
  else
    echo "FAILED: $(basename "$script")"; echo "--- expected"; cat "$expected"; echo "--- got"; echo "$actual"
    status=$((status + 1))
  fi
done
echo "$((count - status)) passed, $status failed"
exit $status
