/*
 * Hands the message unchanged to the debugger through the ANSI call.
 */
#include <windows.h>

#include "Adapters.h"

void SendDebugString(const char* message) { OutputDebugStringA(message); }
