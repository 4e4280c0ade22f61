# How Tollvane.dll is linked: a guest in the game's process that brings
# nothing the game did not ask for.
# - No C++ runtime and no C runtime start-up: the DLL links neither
#   libstdc++ (with -posix compilers it brings the winpthreads thread
#   library, TLS callbacks and a TLS slot that unloading never frees, and an
#   exception pool allocated at every load) nor MinGW's start-up files
#   (pseudo-relocations, TLS callbacks, constructor and exit lists, unwind
#   registration). The DLL has no static constructors, no exit handlers and
#   no thread-local data, so none of them has work to do; the entry point is
#   the DllMain of plugin/Entry.cpp, which does nothing. msvcrt.dll, which
#   the DLL calls for its memory and string functions, starts itself.
# - libgcc for what the compiler may call (64-bit division), statically.
# - No SEH handler registered (NO_SEH).
# - What every shipped program says of itself: tollvane_pe_fields
#   (cmake/Rules.cmake).
set(TOLLVANE_DLL_LINK -nostdlib -nostartfiles -Wl,--entry,_DllMain@12 -Wl,--no-seh)
set(TOLLVANE_DLL_LIBRARIES msvcrt kernel32 gcc)
