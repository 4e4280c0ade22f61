#!/bin/sh
# scripts/symbolize turns an offset inside the DLL into its function, with
# C++ names demangled, and its source file and line, in both of its forms;
# it refuses a debug file of another DLL; and it answers a wrong offset or
# command line with a message and its documented exit status. Offsets are
# hexadecimal, as Windows writes them, with or without 0x. The offset of
# a member function comes from the symbols of this build's own debug file.
#   check_symbolize.sh SOURCE_ROOT DLL
set -u
root=$1 dll=$2
. "$(dirname "$0")/checks.sh"
symbolize() { "$root/scripts/symbolize" "$@" >"$work/said" 2>&1; }

base=$(i686-w64-mingw32-objdump -p "$dll" | awk '$1 == "ImageBase" {print $2}')
address=$(i686-w64-mingw32-nm "$dll.debug" | awk '$2 == "T" && $3 == "__ZN14TrainingPlugin12DrawMenuPageEv" {print $1}')
check "TrainingPlugin::DrawMenuPage is in $dll.debug" test -n "$address" || { summary; exit; }
offset=$(printf '0x%x' $((0x$address - 0x$base + 4)))  # a few bytes into the function
# Windows' forms: the event log's 0x and eight digits, XP's report's eight
# digits alone; and hexadecimal without 0x, in either case, even where it
# reads as a decimal number.
padded=$(printf '%08x' $((offset)))
for form in "$offset" "Tollvane.dll+$offset" "0x$padded" "$padded" "Tollvane.dll+$padded" \
            "$(printf '%X' $((offset)))"; do
  symbolize --dll "$dll" "$form"
  [ "$(sed -n 1p "$work/said")" = "TrainingPlugin::DrawMenuPage()" ] &&
    sed -n 2p "$work/said" | grep -Eq '^src/plugin/TrainingPlugin\.cpp:[0-9]+$'
  verdict $? "$form is $(tr '\n' ' ' < "$work/said")"
done

# The whole chain of inlined functions, innermost first: an address of
# PrepareRow where the time text's writer PutTime is inlined into
# FormatTime, inlined there, found by addr2line -i over the function's
# first bytes.
row=$(i686-w64-mingw32-nm "$dll.debug" | awk '$3 ~ /PrepareRow/ {print $1; exit}')
chain_at=$(i=0; while [ $i -lt 2048 ]; do printf '0x%x\n' $((0x$row + i)); i=$((i + 1)); done |
  i686-w64-mingw32-addr2line -a -f -i -C -e "$dll.debug" |
  awk '/^0x/ { if (chain ~ /PutTime.*FormatTime.*PrepareRow/) { print at; exit } at = $1; chain = ""; n = 0; next }
       n++ % 2 == 0 { chain = chain " " $0 }')
check "an address in PrepareRow has PutTime inlined into FormatTime there (${chain_at:-none})" test -n "$chain_at"
# Its functions in order, each after the first marked, and a file and line
# after each.
inlined() {
  symbolize --dll "$dll" "$(printf '0x%x' $((chain_at - 0x$base)))"
  cat "$work/said"
  awk 'NR % 2 == 1 && NR > 1 && !/^inlined into / { exit 1 }
       NR % 2 == 0 && !/^[^ ]+:[0-9]+$/ { exit 1 }
       NR % 2 == 1 { sub(/^inlined into /, ""); sub(/\(.*/, ""); sub(/.*::/, ""); names = names " " $0 }
       END { if (names !~ / PutTime FormatTime .*PrepareRow/) exit 1 }' "$work/said"
}
[ -z "$chain_at" ] || check "it names PutTime, then FormatTime and PrepareRow as what it was inlined into" inlined

# Exit statuses: case, expected status, what the message must say, arguments.
cp "$dll" "$work/Tollvane.dll"
cp "$dll.debug" "$work/Tollvane.dll.debug"
printf 'x' | dd of="$work/Tollvane.dll.debug" bs=1 seek=4096 conv=notrunc status=none
size=$(i686-w64-mingw32-objdump -p "$dll" | awk '$1 == "SizeOfImage" {print $2}')
while IFS='|' read -r what status says args; do
  [ -n "$what" ] || continue
  # shellcheck disable=SC2086
  symbolize $args
  got=$?
  if [ "$got" -eq "$status" ] && grep -q "$says" "$work/said"; then
    verdict 0 "$what: exit $got, $(head -1 "$work/said")"
  else
    verdict 1 "$what: exit $got (expected $status): $(cat "$work/said")"
  fi
done <<CASES
offset just past the image|2|lies outside|--dll $dll 0x$size
offset far outside|2|lies outside|--dll $dll 0xFFFFFF
offset in the headers|1|no function|--dll $dll 0x10
offset that is no hexadecimal number|2|cannot read the offset|--dll $dll 12xz
0x alone|2|cannot read the offset|--dll $dll 0x
zero-padded offset past the image|2|0x12345 lies outside|--dll $dll 00012345
zero-padded offset in the headers|1|holds offset 0x9$|--dll $dll 0009
more digits than 32 bits hold|2|lies outside|--dll $dll 1000000000
no offset|2|usage|--dll $dll
the help|0|^usage: .*hexadecimal|--help
no DLL there|2|no DLL at|--dll $work/none.dll $offset
a debug file of another DLL|1|does not belong|--dll $work/Tollvane.dll $offset
CASES
summary
