// tollvane-bests' entry point on Windows, in place of the C runtime's
// start-up files: the command line in Windows' wide form, split as every
// program's is (CommandLineToArgvW), each argument in UTF-8, then the tool.
// Arguments in any language reach it as the player wrote them.
#include <windows.h>
#include <shellapi.h>

#include <stdlib.h>

#include "bests/System.h"
#include "bests/Tool.h"

// msvcrt's own start-up call, which it declares in no public header.
extern "C" void __cdecl __set_app_type(int type);

extern "C" void __cdecl mainCRTStartup() {
    __set_app_type(1);  // a console program: msvcrt reports its errors there
    int argc = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!wide) exit(kExitNoReport);
    char** argv = static_cast<char**>(calloc(static_cast<size_t>(argc) + 1, sizeof(char*)));
    if (!argv) exit(kExitNoReport);
    for (int i = 0; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        argv[i] = size > 0 ? static_cast<char*>(malloc(static_cast<size_t>(size))) : nullptr;
        if (!argv[i] || WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argv[i], size, nullptr, nullptr) <= 0) exit(kExitNoReport);
    }
    LocalFree(wide);
    exit(RunOnThisSystem(argc, argv));
}
