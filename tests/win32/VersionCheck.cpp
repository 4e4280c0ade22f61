// Reads Tollvane.dll's version resource back with the Windows version API
// and checks it against the project's version, then checks that the banner
// the DLL draws, a fixed text of the page, names the same author.
//   version_check.exe DLL VERSION      (VERSION as CMake's project() has it)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plugin/PluginInterface.h"
#include "support/FakeGame.h"

// After the game's interface: windows.h's DrawText macro would rename its slot.
#include <windows.h>

namespace {

int failures = 0;
int checks = 0;

void Check(bool ok, const std::string& what) {
    ++checks;
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++failures;
}

std::string Value(const std::vector<char>& info, const char* name) {
    char* text = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueA(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) || !text) return "";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* dll = argv[1];
    const std::string version = argv[2];
    unsigned major = 0, minor = 0, patch = 0;
    std::sscanf(version.c_str(), "%u.%u.%u", &major, &minor, &patch);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(dll, &ignored);
    Check(size > 0, "the DLL has a version resource");
    if (size == 0) return 1;
    std::vector<char> info(size);
    GetFileVersionInfoA(dll, 0, size, info.data());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength);
    Check(fixed && fixed->dwFileVersionMS == (major << 16 | minor) && fixed->dwFileVersionLS == patch << 16,
          "file version " + version + ".0");
    Check(fixed && fixed->dwProductVersionMS == (major << 16 | minor) && fixed->dwProductVersionLS == patch << 16,
          "product version " + version + ".0");
    Check(Value(info, "FileVersion") == version, "FileVersion \"" + Value(info, "FileVersion") + "\"");
    Check(Value(info, "ProductVersion") == version, "ProductVersion \"" + Value(info, "ProductVersion") + "\"");
    Check(Value(info, "ProductName") == "Tollvane", "ProductName \"" + Value(info, "ProductName") + "\"");
    Check(Value(info, "OriginalFilename") == "Tollvane.dll",
          "OriginalFilename \"" + Value(info, "OriginalFilename") + "\"");
    Check(!Value(info, "FileDescription").empty(), "FileDescription \"" + Value(info, "FileDescription") + "\"");
    const std::string author = Value(info, "CompanyName");
    Check(!author.empty(), "CompanyName (the author) \"" + author + "\"");

    // The banner the menu page draws, from the DLL itself: the same text
    // whatever the version.
    HMODULE module = LoadLibraryA(dll);
    auto create = reinterpret_cast<PluginInterface* (*)(GameInterface*)>(
        reinterpret_cast<void*>(GetProcAddress(module, "VNK_CreatePlugin")));
    Check(create != nullptr, "the DLL exports VNK_CreatePlugin");
    if (!create) return 1;
    FakeGame game;
    PluginInterface* plugin = create(&game);
    plugin->DrawMenuPage();
    const std::string banner = "DrawText(10, 450, \"Tollvane plugin v0.2 by " + author + "\")";
    Check(!game.record.calls.empty() && game.record.calls.back() == banner,
          "the banner " + (game.record.calls.empty() ? std::string("(none)") : game.record.calls.back()));
    plugin->DeletingDestructor(PluginInterface::kFreeStorage);
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures ? 1 : 0;
}
