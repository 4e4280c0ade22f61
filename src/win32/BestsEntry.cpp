// tollvane-bests' entry point on Windows, in place of the C runtime's
// start-up files: the command line from msvcrt, then the tool.
#include <windows.h>

#include <stdlib.h>

#include "bests/System.h"
#include "bests/Tool.h"

// msvcrt's own start-up calls, which it declares in no public header.
extern "C" int __cdecl __getmainargs(int* argc, char*** argv, char*** environment, int wildcards, int* startInfo);
extern "C" void __cdecl __set_app_type(int type);

extern "C" void __cdecl mainCRTStartup() {
    __set_app_type(1);  // a console program: msvcrt reports its errors there
    int argc = 0, startInfo = 0;
    char** argv = nullptr;
    char** environment = nullptr;
    if (__getmainargs(&argc, &argv, &environment, 0, &startInfo) < 0) exit(2);
    exit(RunOnThisSystem(argc, argv));
}
