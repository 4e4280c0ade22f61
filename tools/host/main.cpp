// The stand-in host: plays the game's part for Tollvane.dll, with the game's
// ABI (built by clang for i686-pc-windows-msvc, C runtime only).
//
//   standin-host.exe [--frames DIR] [--stack-skew N] [--temp-root DIR | --keep-temp-in DIR]
//                    [--float-state MXCSR:X87] PLUGIN.dll [SCRIPT]
//
// It loads the plug-in, resolves VNK_CreatePlugin and runs a script of host
// actions (from SCRIPT, or standard input; Script.h lists them). With
// --frames, every page drawn is also written to DIR as an SVG picture of the
// game's 640 x 480 screen. With --stack-skew N (0, 4, 8 or 12), the factory
// and every slot are entered with the stack pointer at N modulo 16. With
// --temp-root DIR, `tempdir` makes its folders in DIR instead of the user's
// temporary folder; --keep-temp-in DIR makes them there and leaves them, for
// a look at what a script made (the demo's game folder). With --float-state, every call into the plug-in is made
// in that floating-point state, which must be in force in each of its calls
// on the game (Float.h). Report.h gives the exit statuses.
#include <stdio.h>
#include <string.h>

#include "Abi.h"
#include "Fixtures.h"
#include "Float.h"
#include "Report.h"
#include "Script.h"
#include "Skew.h"
#include "Svg.h"
#include "Words.h"
#include "win32.h"

namespace {

const char* CrashText(DWORD code) {
    return code == 0xC0000005 ? "access violation" : code == 0xC00000FD ? "stack overflow" : "exception";
}

long __stdcall OnCrash(ExceptionPointers* info) {
    DWORD code = info && info->record ? info->record->code : 0;
    printf("!! line %d: crash: %s 0x%08lX at %p\n", report::Line(), CrashText(code), code,
           info && info->record ? info->record->address : nullptr);
    report::Exit(kCrash);
}

const char kUsage[] = "usage: standin-host.exe [--frames DIR] [--stack-skew N] [--temp-root DIR | --keep-temp-in DIR] "
                      "[--float-state MXCSR:X87] PLUGIN.dll [SCRIPT]\n";

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(OnCrash);
    _setmode(_fileno(stdout), kBinaryMode);  // the log has LF line endings, as the scripts do
    setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    report::OnExit(fixtures::LeaveTempDir);
    int arg = 1;
    for (; arg < argc && strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        long skew = 0;
        if (arg + 1 >= argc) {  // an option without its value
            fprintf(stderr, "%s", kUsage);
            return kBadScript;
        }
        if (strcmp(argv[arg], "--frames") == 0) {
            Frames().SetFolder(argv[arg + 1]);
        } else if (strcmp(argv[arg], "--stack-skew") == 0 && ParseInt(argv[arg + 1], &skew) && skew >= 0 &&
                   skew <= 12 && skew % 4 == 0) {
            skew::Set(static_cast<int>(skew));
        } else if (strcmp(argv[arg], "--temp-root") == 0) {
            fixtures::SetTempRoot(argv[arg + 1], false);
        } else if (strcmp(argv[arg], "--keep-temp-in") == 0) {
            fixtures::SetTempRoot(argv[arg + 1], true);
        } else if (strcmp(argv[arg], "--float-state") == 0 && fp::Parse(argv[arg + 1])) {
            // in force for every call into the plug-in from now on
        } else {
            fprintf(stderr, "%s", kUsage);
            return kBadScript;
        }
    }
    if (arg >= argc) {
        fprintf(stderr, "%s", kUsage);
        return kBadScript;
    }
    // A path made full, so that the plug-in loads again after a script
    // changes folder; a bare name is left to the system's search.
    const char* dllArgument = argv[arg++];
    char dllPath[600];
    snprintf(dllPath, sizeof dllPath, "%s", dllArgument);
    if ((strchr(dllArgument, '\\') || strchr(dllArgument, '/')) &&
        !GetFullPathNameA(dllArgument, sizeof dllPath, dllPath, nullptr)) {
        fprintf(stderr, "cannot read the path %s\n", dllArgument);
        return kBadScript;
    }
    FILE* file = arg < argc ? fopen(argv[arg], "r") : stdin;
    if (!file) {
        fprintf(stderr, "cannot open script %s\n", argv[arg]);
        return kBadScript;
    }
    void* module = LoadLibraryA(dllPath);
    if (!module) report::Fatal(kNoPlugin, "LoadLibraryA(%s) failed, error %lu", dllArgument, GetLastError());
    auto create = reinterpret_cast<CreatePluginFunction>(GetProcAddress(module, "VNK_CreatePlugin"));
    if (!create) report::Fatal(kNoPlugin, "%s has no export VNK_CreatePlugin", dllArgument);
    printf("loaded %s\n", dllArgument);

    script::Run(file, dllPath, create, module);
    script::DestroyAll();
    fixtures::LeaveTempDir();
    printf("%s\n", report::ExitStatus() == kOk ? "host: all well" : "host: FAILED");
    fflush(stdout);
    return report::ExitStatus();
}
