// DebugOut: where the results reader's debug messages go, unchanged and
// without a line ending. In the DLL it is the debugger output; tests record.
#pragma once

using DebugOut = void (*)(const char* message);
