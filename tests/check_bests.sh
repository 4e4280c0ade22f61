#!/bin/sh
# tollvane-bests on the results files of tests/bests/: each case of its
# table (tests/bests/cases) against its expected text; then its command
# line, where it looks for a file without one, and what cannot be opened.
#   check_bests.sh DIR VERSION SEPARATOR [--program FILE]... COMMAND...
# COMMAND runs tollvane-bests (its last word is the program); SEPARATOR is
# that of the system's paths, / or \ (then it runs under Wine, and a file
# that another program holds open for writing is checked too). Each FILE
# is a Windows program or DLL dropped on the tool, which it must refuse.
set -u
dir=$1 version=$2 separator=$3
shift 3
programs=""
while [ "$1" = --program ]; do
  programs="$programs $2"
  shift 2
done
. "$(dirname "$0")/checks.sh"
cd "$dir"
for last in "$@"; do :; done  # the program
# The command on ARGUMENTS gives NAME.expected, exit status included.
as_expected() {  # name, arguments, then the command
  name=$1 args=$2
  shift 2
  sed "s/@VERSION@/$version/g; s|@/@|$(echo "$separator" | sed 's/\\/\\\\/g')|g" "$name.expected" > "$work/expected"
  # shellcheck disable=SC2086
  { "$@" $args 2>&1; echo "exit $?"; } | tr -d '\r' > "$work/actual"
  diff "$work/expected" "$work/actual"
}
while IFS='|' read -r name args; do
  case $name in ''|'#'*) continue ;; esac
  check "$name: $args" as_expected "$name" "$args" "$@"
done < cases

# Command lines: arguments, expected status, what the first line of the
# output must begin with.
said() {  # status, first line's beginning, then the command
  status=$1 first=$2
  shift 2
  out=$("$@" 2>&1; echo "exit $?")
  got=${out##*exit }
  out=$(printf '%s\n' "$out" | tr -d '\r')
  printf '%s\n' "$out"
  [ "$got" -eq "$status" ] && [ "${out#"$first"}" != "$out" ]
}
while IFS='|' read -r what status first args; do
  [ -n "$what" ] || continue
  # shellcheck disable=SC2086
  check "$what: exit $status" said "$status" "$first" "$@" $args
done <<CASES
--help|0|usage: tollvane-bests [PATH]|--help
-h|0|usage: tollvane-bests [PATH]|-h
/?|0|usage: tollvane-bests [PATH]|/?
--version|0|tollvane-bests $version|--version
an option of no meaning|2|tollvane-bests: unknown option --all (tollvane-bests --help lists the options)|clean.rst --all
an unknown short option|2|tollvane-bests: unknown option -x (tollvane-bests --help lists the options)|-x
--version with a file|2|tollvane-bests: --help and --version stand alone|--version clean.rst
--help with --csv|2|tollvane-bests: --help and --version stand alone|--help --csv
a path after --|0|Tollvane $version: personal bests in clean.rst|-- clean.rst
three files|2|tollvane-bests: at most two files at a time, MINE and OTHER|clean.rst clean.rst clean.rst
--records with --csv|2|tollvane-bests: one output at a time: --csv, --records or --html|--records --csv clean.rst
a file that is not there|2|tollvane-bests: cannot open nothing-here.rst: there is no such file|nothing-here.rst
no file here nor beside the program|2|tollvane-bests: found no results file. It looked for|
CASES

# A path far longer than Windows' old limit of 260 characters and than any
# buffer of the tool's: opened whole, never cut (a cut path opens another
# file: a copy of another file lies where the cut would lead).
long=long
for i in 1 2 3 4 5 6 7; do long="$long/$(printf 'stage-times-folder-%0180d' "$i")"; done
mkdir -p "$work/$long"
cp clean.rst "$work/$long/pfresult.rst"
cp rallies.rst "$work/${long%/*}/pfresult.rst"
windows_long=$(echo "$long/pfresult.rst" | tr / "$separator")
in_work() { (cd "$work" && "$@"); }
check "a path of ${#windows_long} characters, on a line of its own" \
  said 0 "$(printf 'Tollvane %s: personal bests in\n  %s\n' "$version" "$windows_long")" in_work "$@" "$windows_long"
the_file_it_names() {
  in_work "$@" "$windows_long" 2>&1 | tr -d '\r' | sed 1,2d > "$work/long.actual"
  sed 1d clean.expected | sed '$d' | diff - "$work/long.actual"
}
check "a path of ${#windows_long} characters: the file it names, clean.rst" the_file_it_names "$@"
# Every line fits 80 columns but a path longer than a line: the report,
# two files side by side, and a message.
fit() {  # then the command
  "$@" > "$work/fit" 2>&1
  tr -d '\r' < "$work/fit" | awk -v path="$windows_long" 'length($0) > 80 && index($0, path) == 0 { print; bad = 1 }
    END { exit bad }'
}
check "80 columns: a report of a long path" fit in_work "$@" "$windows_long"
check "80 columns: two files, one of a long path" fit in_work "$@" "$windows_long" "$windows_long"
check "80 columns: a long path that is not there" fit in_work "$@" "$windows_long.not"

# The players' read-me shows a whole report: the tool's own output on
# readme/, double-clicked there (no PATH), so that it cannot drift.
readme_sample() {
  awk '/^A report, in the order tollvane-bests prints it:$/ { on = 1; next }
    on && /^[^ ]/ { exit } on { print }' "$dir/../../packaging/README.txt.in" |
    sed '1{/^$/d}; s/^    //; s/@PROJECT_VERSION@/'"$version"'/' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' > "$work/sample"
  [ -s "$work/sample" ] || return 1
  (cd readme && "$@") 2>&1 | tr -d '\r' | tr / '\\' | diff "$work/sample" -
}
check "the read-me's sample report is the tool's output" readme_sample "$@"

# Without PATH: SavedGames\pfresult.rst in the current folder, or beside the
# program (a copy of it in a folder of its own).
here() { (cd game && "$@"); }
check "no PATH, the file in the current folder" \
  said 0 "Tollvane $version: personal bests in SavedGames${separator}pfresult.rst" here "$@"
mkdir -p "$work/program/SavedGames"
cp "$last" "$work/program/"
cp game/SavedGames/pfresult.rst "$work/program/SavedGames/"
beside() {
  copy=$work/program/$(basename "$last")
  [ "$separator" = / ] || copy=$(WINEDEBUG=-all winepath -w "$copy")
  # The command with the copy in place of the program.
  n=$#
  i=0
  for word in "$@"; do
    i=$((i + 1))
    if [ "$i" -eq "$n" ]; then set -- "$@" "$copy"; else set -- "$@" "$word"; fi
  done
  shift "$n"
  "$@"
}
check "no PATH, the file beside the program" said 0 "Tollvane $version: personal bests in" beside "$@"

# A folder that bears the file's name is called a folder; what is not a
# file on disk is refused at once (NUL on Windows, /dev/null here), as a
# device such as COM1 would make a read wait for ever.
mkdir -p "$work/pf/pfresult.rst"
check "a folder named pfresult.rst" said 2 "tollvane-bests: cannot open pf${separator}pfresult.rst: it is a folder" \
  in_work "$@" "pf${separator}pfresult.rst"
device=/dev/null
[ "$separator" = / ] || device=NUL
refused() {
  said 2 "tollvane-bests: cannot open" "$@" && grep -q 'it is a device or a pipe, not a file on disk' "$work/out"
}
check "$device, a device" refused "$@" "$device"

# A program is refused in one verdict, whatever its bytes (any four zero
# bytes at a record's place once passed for the game's end mark).
refused_program() {  # the program's Windows name, then the command
  name=$1
  shift
  said 2 "tollvane-bests: $name is a" "$@" "$name" > "$work/refused" &&
    tr -d '\r' < "$work/refused" | tr '\n' ' ' | sed 's/  */ /g' |
      grep -qF "tollvane-bests: $name is a Windows program or DLL, not a personal-best file exit 2"
}
for program in $programs; do
  name=$(WINEDEBUG=-all winepath -w "$program")
  check "$(basename "$program") dropped on the tool" refused_program "$name" "$@"
done

if [ "$separator" = '\' ]; then
  # A path in other scripts than the Latin, shown as the player wrote it
  # (a redirected report is UTF-8).
  wide="Пример Ελληνικά 日本語"
  mkdir -p "$work/$wide"
  cp clean.rst "$work/$wide/pfresult.rst"
  in_other_scripts() {
    (cd "$work" && export LC_ALL=C.UTF-8 &&
      said 0 "Tollvane $version: personal bests in $wide\\pfresult.rst" "$@" "$wide\\pfresult.rst")
  }
  check "a path in Cyrillic, Greek and Japanese" in_other_scripts "$@"
  # cmd holds a copy open for writing (handle 3) while the tool runs.
  cp clean.rst "$work/held.rst"
  held() {
    (cd "$work" && wine cmd /c "$(WINEDEBUG=-all winepath -w "$last") held.rst 3>>held.rst")
  }
  check "a file another program holds open for writing" \
    said 2 "tollvane-bests: cannot open held.rst: another program holds it open" held
  # cmd's trailing backslash-quote: "game\" reaches the tool as game", and
  # "game\" "game\" as one argument, game" game"; a " ends a Windows path.
  check "a folder with cmd's stray quote" \
    said 0 "Tollvane $version: personal bests in game\\SavedGames\\pfresult.rst" "$@" 'game" '
  check "two folders in one argument, each with cmd's stray quote" \
    said 0 "Tollvane $version: stage times in two personal-best files" "$@" 'game" game"'
  # Options as cmd's users type them.
  slashed() {
    "$@" /RECORDS clean.rst > "$work/slashed" 2>&1 && tr -d '\r' < "$work/slashed" | sed -n 2p | grep -q '^record   stage'
  }
  check "/records as --records" slashed "$@"
  check "/csv as --csv" said 0 "$(printf '\357\273\277')rally,stage,title" "$@" /csv clean.rst
  check "/nothing named as an option" said 2 "tollvane-bests: unknown option /nothing" "$@" /nothing
else
  # Here a " is a letter of a name, and /csv a path.
  check "a quote is part of a name" said 2 "tollvane-bests: cannot open game/\": there is no such file" "$@" 'game/"'
  check "/csv is a path" said 2 "tollvane-bests: cannot open /csv: there is no such file" "$@" /csv
fi
summary
