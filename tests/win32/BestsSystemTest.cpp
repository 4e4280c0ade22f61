// tollvane-bests' Windows system, seen through its imports: the name it
// gives CreateFileW for a path past Windows' old limit of 260 characters
// (Wine opens such a path with or without the long form, so only the name
// shows it), and how often it asks for the console's mode.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bests/System.h"
#include "support/ImportHook.h"
#include "support/Records.h"
#include "support/TempFolder.h"

namespace {

using CreateFileWCall = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
using GetConsoleModeCall = BOOL(WINAPI*)(HANDLE, LPDWORD);
CreateFileWCall g_createFile = nullptr;
GetConsoleModeCall g_getConsoleMode = nullptr;
std::vector<std::wstring> g_opened;
int g_modeAsked = 0;

HANDLE WINAPI NotedCreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                               DWORD disposition, DWORD flags, HANDLE model) {
    g_opened.push_back(name);
    return g_createFile(name, access, share, security, disposition, flags, model);
}

BOOL WINAPI CountedGetConsoleMode(HANDLE handle, LPDWORD mode) {
    ++g_modeAsked;
    return g_getConsoleMode(handle, mode);
}

int RunTool(std::vector<std::string> args) {
    args.insert(args.begin(), "tollvane-bests");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    return RunOnThisSystem(static_cast<int>(args.size()), argv.data());
}

}  // namespace

TEST(BestsSystem, PathsPastTheOldLimitInTheLongForm) {
    const std::string folder = std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\" + std::string(100, 'c');
    const struct {
        std::string path;
        std::wstring starts;  // of the name CreateFileW is given
        size_t longer;        // than this
    } kCases[] = {
        {"x.rst", L"", 0},                                      // made whole, short: as it is
        {"C:\\" + folder + "\\pfresult.rst", L"\\\\?\\C:\\", 300},  // 318 characters
        {folder + "\\pfresult.rst", L"\\\\?\\", 300},            // relative, made whole
    };
    for (const auto& c : kCases) {
        g_opened.clear();
        g_createFile = reinterpret_cast<CreateFileWCall>(
            HookImport("kernel32.dll", "CreateFileW", reinterpret_cast<void*>(NotedCreateFileW)));
        ASSERT_NE(g_createFile, nullptr) << "the program imports CreateFileW";
        RunTool({c.path});
        HookImport("kernel32.dll", "CreateFileW", reinterpret_cast<void*>(g_createFile));
        ASSERT_EQ(g_opened.size(), 1u) << c.path;
        const std::wstring& name = g_opened[0];
        EXPECT_EQ(name.rfind(c.starts, 0), 0u) << c.path;
        EXPECT_GT(name.size(), c.longer) << c.path;
        if (c.starts.empty()) {
            EXPECT_NE(name.rfind(L"\\\\?\\", 0), 0u) << c.path;
            EXPECT_EQ(name.substr(name.size() - 6), L"\\x.rst");
        }
    }
}

// The console's mode is asked when the program starts, not on every write:
// a table of ten times the records asks no more often.
TEST(BestsSystem, ConsoleModeAskedOnce) {
    int asked[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        TempFolder folder;
        std::string records = HeaderBytes() + RecordBytes(10);
        for (int r = 0; r < (i == 0 ? 20 : 200); ++r) records += RecordBytes(1000 + r);
        folder.WriteFile("pfresult.rst", records + std::string(52, '\0'));
        g_modeAsked = 0;
        g_getConsoleMode = reinterpret_cast<GetConsoleModeCall>(
            HookImport("kernel32.dll", "GetConsoleMode", reinterpret_cast<void*>(CountedGetConsoleMode)));
        ASSERT_NE(g_getConsoleMode, nullptr);
        EXPECT_EQ(RunTool({"--records"}), 1);
        HookImport("kernel32.dll", "GetConsoleMode", reinterpret_cast<void*>(g_getConsoleMode));
        asked[i] = g_modeAsked;
    }
    EXPECT_EQ(asked[0], asked[1]);
    EXPECT_LE(asked[1], 4);
}
