#!/bin/sh
# scripts/bootstrap's list of packages holds what the scripts and tests
# call: each command and file below comes from a package of the list, or
# from one that a package of the list needs, or from Debian's essential or
# required set that every machine has. On a developer's machine every
# package is there anyway, so only this traces a package dropped from the
# list, which a bare machine would miss at the first command that needs it.
#   check_bootstrap_list.sh SOURCE_ROOT
set -u
root=$1
. "$(dirname "$0")/checks.sh"
# The commands and files the scripts, the build and the tests use.
needed="cmake ctest make i686-w64-mingw32-g++-posix i686-w64-mingw32-gcc-posix i686-w64-mingw32-windres
  i686-w64-mingw32-objdump i686-w64-mingw32-addr2line wine wineserver winepath clang clang++ lld-link
  llvm-readobj llvm-symbolizer rsvg-convert qemu-i386 python3 git sha256sum timeout awk sed diff cmp od
  /usr/src/googletest/CMakeLists.txt /usr/include/wine/wine/windows/windows.h /usr/lib/wine/wine
  /usr/lib/i386-linux-gnu/wine/i386-windows/libucrtbase.a /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
listed=$(sed -n '/^packages="/,/"$/p' "$root/scripts/bootstrap" | tr -d '"' | sed 's/^packages=//' | tr ' ' '\n' |
         sed 's/:i386$//; /^$/d')
check "bootstrap lists packages ($(echo "$listed" | wc -l))" test -n "$listed"
# What the list brings: its packages and every one they depend on, from
# dpkg's own record of what is installed (no apt lists needed).
dpkg-query -W -f='${Package}|${Pre-Depends}, ${Depends}\n' 2>/dev/null > "$work/depends"
echo "$listed" | awk -F'|' -v depends="$work/depends" '
  BEGIN {
    while ((getline line < depends) > 0) {
      split(line, part, "|")
      n = split(part[2], items, /[,|]/)
      for (i = 1; i <= n; i++) {
        name = items[i]
        sub(/^ +/, "", name); sub(/[ (:].*/, "", name)
        if (name != "") needs[part[1]] = needs[part[1]] " " name
      }
    }
  }
  { queue[++tail] = $0 }
  END {
    for (head = 1; head <= tail; head++) {
      p = queue[head]
      if (p in seen) continue
      seen[p] = 1
      print p
      n = split(needs[p], more, " ")
      for (i = 1; i <= n; i++) if (!(more[i] in seen)) queue[++tail] = more[i]
    }
  }' > "$work/brought"
# The package a command or file comes from: the path as found first (for a
# link such as /usr/bin/clang), then the file it leads to, then Debian's own
# places for a command found elsewhere (a python3 of pyenv, say; /bin is
# where dpkg knows what a merged /usr keeps in /usr/bin).
package_of() {
  case $1 in /*) path=$1 ;; *) path=$(command -v "$1" || echo "/usr/bin/$1") ;; esac
  for candidate in "$path" "$(readlink -f "$path")" "/usr/bin/$(basename "$1")" "/bin/$(basename "$1")"; do
    found=$(dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1)
    [ -n "$found" ] && { echo "$found"; return; }
  done
}
traced() {  # command or file
  package=$(package_of "$1")
  [ -n "$package" ] || { echo "no package holds $1"; return 1; }
  grep -qx "$package" "$work/brought" && return
  essential=$(dpkg-query -W -f='${Essential} ${Priority}' "$package" 2>/dev/null)
  case $essential in yes*|*required) return ;; esac
  echo "$1 comes from $package, which nothing of bootstrap's list brings"
  return 1
}
for thing in $needed; do check "$thing: from a package of bootstrap's list" traced "$thing"; done
summary
