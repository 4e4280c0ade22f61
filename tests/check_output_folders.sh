#!/bin/sh
# The scripts that write an output folder (scripts/demo, scripts/package)
# delete only what a run of theirs made: scripts/lib/output-folder on a
# folder of each kind, then both scripts refusing a folder of the user's own
# before they build or delete anything.
#   check_output_folders.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
# A folder of the user's: a file and a hidden one, which must survive.
users() { mkdir -p "$1/notes" && echo mine > "$1/notes/keep.txt" && echo mine > "$1/.hidden"; }
survived() { [ "$(cat "$1/notes/keep.txt" "$1/.hidden" 2>/dev/null)" = "mine
mine" ]; }
only_mark() { [ "$(ls -A "$1")" = ".tollvane-output" ]; }

# Cases: name, the folder's own name, how it is set up, whether it is the
# default, expected status, and what must hold afterwards. The default is a
# folder of the same name in a checkout of its own, which exists: only the
# real path tells the two apart.
while IFS='|' read -r what name setup is_default status after; do
  [ -n "$what" ] || continue
  mkdir -p "$work/case-$count" "$work/checkout-$count/$name"
  folder=$work/case-$count/$name
  default=$work/checkout-$count/$name
  case $setup in
    missing) ;;
    empty) mkdir "$folder" ;;
    marked) mkdir "$folder" && "$root/scripts/lib/output-folder" test "$folder" "$default" >/dev/null && users "$folder" ;;
    users) users "$folder" ;;
    file) echo mine > "$folder" ;;
  esac
  [ "$is_default" = yes ] && default=$folder
  "$root/scripts/lib/output-folder" test "$folder" "$default" >"$work/said" 2>&1
  got=$?
  case $after in
    prepared) only_mark "$folder"; held=$? ;;
    untouched) survived "$folder"; held=$? ;;
    file) [ "$(cat "$folder")" = mine ]; held=$? ;;
  esac
  said=0
  [ "$status" -eq 0 ] || grep -q "$folder" "$work/said" || said=1
  [ "$got" -eq "$status" ] && [ "$held" -eq 0 ] && [ "$said" -eq 0 ]
  verdict $? "$what: exit $got, $after$([ "$status" -eq 0 ] || echo ", $(cat "$work/said")")"
done <<CASES
a missing folder is made and marked|out|missing|no|0|prepared
an empty folder is marked|out|empty|no|0|prepared
a folder a run made is emptied|out|marked|no|0|prepared
the default folder is emptied unmarked|dist|users|yes|0|prepared
a folder of the user's is refused|out|users|no|2|untouched
a folder of the user's named dist, outside the checkout, is refused|dist|users|no|2|untouched
a folder of the user's named demo-out, outside the checkout, is refused|demo-out|users|no|2|untouched
a file is refused|out|file|no|2|file
CASES

# A refused folder named as given relative to where the script runs: the
# message names its full path.
mkdir -p "$work/other"
users "$work/mine"
for case in ".|mine" "../mine|other"; do
  given=${case%|*} from=${case#*|}
  (cd "$work/$from" && "$root/scripts/lib/output-folder" test "$given" "$work/elsewhere") > "$work/said" 2>&1
  got=$?
  grep -q "^test: $work/mine holds files" "$work/said" && grep -q "give a folder that does not exist" "$work/said" &&
    [ "$got" -eq 2 ] && survived "$work/mine"
  verdict $? "$given in $from/, refused, is named by its full path: $(head -1 "$work/said")"
done

# The scripts themselves, given a folder of the user's.
for case in "scripts/demo TOLLVANE_DEMO_OUT" "scripts/package TOLLVANE_DIST"; do
  set -- $case
  folder=$work/users-$(basename "$1")
  users "$folder"
  env "$2=$folder" "$root/$1" >"$work/said" 2>&1
  got=$?
  survived "$folder" && [ "$got" -eq 2 ] && grep -q "$folder" "$work/said" && [ ! -e "$folder/.tollvane-output" ]
  verdict $? "$1 refuses $2 set to a folder of the user's: exit $got, $(head -1 "$work/said")"
done
summary
