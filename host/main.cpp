// The stand-in host: plays the game's part for Tollvane.dll, with the game's
// ABI (built by clang for i686-pc-windows-msvc, C runtime only).
//
//   standin-host.exe [--frames DIR] PLUGIN.dll [SCRIPT]
//
// It loads the plug-in, resolves VNK_CreatePlugin and runs a script of host
// actions (from SCRIPT, or standard input; Script.h lists them). With
// --frames, every page drawn is also written to DIR as an SVG picture of the
// game's 640 x 480 screen. Report.h gives the exit statuses.
#include <stdio.h>
#include <string.h>

#include "Abi.h"
#include "Fixtures.h"
#include "Report.h"
#include "Script.h"
#include "Svg.h"
#include "win32.h"

namespace {

const char* CrashText(DWORD code) {
    return code == 0xC0000005 ? "access violation" : code == 0xC00000FD ? "stack overflow" : "exception";
}

long __stdcall OnCrash(ExceptionPointers* info) {
    DWORD code = info && info->record ? info->record->code : 0;
    printf("!! line %d: crash: %s 0x%08lX at %p\n", report::Line(), CrashText(code), code,
           info && info->record ? info->record->address : nullptr);
    fflush(stdout);
    ExitProcess(kCrash);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(OnCrash);
    setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    int arg = 1;
    if (arg + 1 < argc && strcmp(argv[arg], "--frames") == 0) {
        Frames().SetFolder(argv[arg + 1]);
        arg += 2;
    }
    if (arg >= argc) {
        fprintf(stderr, "usage: standin-host.exe [--frames DIR] PLUGIN.dll [SCRIPT]\n");
        return kBadScript;
    }
    const char* dllPath = argv[arg++];
    FILE* file = arg < argc ? fopen(argv[arg], "r") : stdin;
    if (!file) {
        fprintf(stderr, "cannot open script %s\n", argv[arg]);
        return kBadScript;
    }
    void* module = LoadLibraryA(dllPath);
    if (!module) report::Fatal(kNoPlugin, "LoadLibraryA(%s) failed, error %lu", dllPath, GetLastError());
    auto create = reinterpret_cast<CreatePluginFunction>(GetProcAddress(module, "VNK_CreatePlugin"));
    if (!create) report::Fatal(kNoPlugin, "%s has no export VNK_CreatePlugin", dllPath);
    printf("loaded %s\n", dllPath);

    script::Run(file, create);
    script::DestroyAll();
    fixtures::LeaveTempDir();
    printf("%s\n", report::ExitStatus() == kOk ? "host: all well" : "host: FAILED");
    fflush(stdout);
    return report::ExitStatus();
}
