// Replaces a function that this program imports from a system DLL by one of
// the test's own, in the program's import table, so that a test can see
// every call the Windows adapters make (Windows builds only). Returns the
// original function, or null when the program does not import it.
#pragma once

void* HookImport(const char* dll, const char* function, void* replacement);
