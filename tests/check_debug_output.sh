#!/bin/sh
# The results-file reader's debug messages, seen the way a debugger sees them:
# through Wine's debug channel, on the real DLL in the stand-in host.
#   check_debug_output.sh HOST DLL DIR   (DIR holds NAME.host and NAME.expected)
set -u
host=$1 dll=$2 dir=$3
. "$(dirname "$0")/checks.sh"
as_expected() {  # script
  WINEDEBUG=-all,+debugstr wine "$host" "$dll" "$1" 2>&1 >/dev/null |
    sed -n 's/^[0-9a-f]*:warn:debugstr:OutputDebugStringA "\(.*\)"$/\1/p' > "$work/actual"
  diff "${1%.host}.expected" "$work/actual"
}
for script in "$dir"/*.host; do
  [ -f "$script" ] || { verdict 1 "scripts in $dir"; break; }
  check "$(basename "$script")" as_expected "$script"
done
summary
