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

namespace {

using GetConsoleProcessListCall = DWORD(WINAPI*)(LPDWORD, DWORD);
using GetchCall = int(__cdecl*)();
using ShellExecuteWCall = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
std::wstring g_shown;
const char* g_keys = "";

BOOL WINAPI ConsoleMode(HANDLE, LPDWORD mode) {
    *mode = 0;
    return TRUE;  // every stream a console, as after a double-click
}
DWORD WINAPI OneProcess(LPDWORD list, DWORD count) {
    if (count > 0) list[0] = GetCurrentProcessId();
    return 1;
}
int __cdecl Keys() { return *g_keys ? static_cast<unsigned char>(*g_keys++) : 0x1A; }
HINSTANCE WINAPI NotedShellExecuteW(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    g_shown = std::wstring(verb) + L" " + file;
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));  // above 32: done
}

}  // namespace

// Double-clicked (a console of its own, stubbed here, as is the browser:
// under Wine it would start a real one), P writes the page into the
// temporary folder and opens it with the default program for it.
TEST(BestsSystem, ThePageOfADoubleClick) {
    TempFolder folder;
    folder.WriteFile("pfresult.rst", HeaderBytes() + RecordBytes(10) + std::string(52, '\0'));
    char here[MAX_PATH];
    GetCurrentDirectoryA(sizeof here, here);
    const std::string temp = std::string(here) + "\\SavedGames";
    char tmp[MAX_PATH] = "", tempBefore[MAX_PATH] = "";
    const bool hadTmp = GetEnvironmentVariableA("TMP", tmp, sizeof tmp) > 0;
    const bool hadTemp = GetEnvironmentVariableA("TEMP", tempBefore, sizeof tempBefore) > 0;
    SetEnvironmentVariableA("TMP", temp.c_str());
    SetEnvironmentVariableA("TEMP", temp.c_str());
    struct Hook {
        const char* dll;
        const char* name;
        void* replacement;
        void* original;
    } hooks[] = {
        {"kernel32.dll", "GetConsoleMode", reinterpret_cast<void*>(ConsoleMode), nullptr},
        {"kernel32.dll", "GetConsoleProcessList", reinterpret_cast<void*>(OneProcess), nullptr},
        {"msvcrt.dll", "_getch", reinterpret_cast<void*>(Keys), nullptr},
        {"shell32.dll", "ShellExecuteW", reinterpret_cast<void*>(NotedShellExecuteW), nullptr},
    };
    for (Hook& hook : hooks) {
        hook.original = HookImport(hook.dll, hook.name, hook.replacement);
        ASSERT_NE(hook.original, nullptr) << hook.name;
    }
    for (const char* keys : {"\r", "xp\r"}) {
        g_keys = keys;
        g_shown.clear();
        DeleteFileA((temp + "\\tollvane-bests.html").c_str());
        EXPECT_EQ(RunTool({}), 0) << keys;
        const bool asked = std::string(keys).find('p') != std::string::npos;
        EXPECT_EQ(g_shown.empty(), !asked) << keys;
        HANDLE page = CreateFileA((temp + "\\tollvane-bests.html").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(page != INVALID_HANDLE_VALUE, asked) << "the page is written only where it is asked for";
        if (page == INVALID_HANDLE_VALUE) continue;
        char start[16] = {};
        DWORD got = 0;
        ReadFile(page, start, 15, &got, nullptr);
        CloseHandle(page);
        EXPECT_STREQ(start, "<!DOCTYPE html>");
        const std::wstring wide(temp.begin(), temp.end());
        EXPECT_EQ(g_shown, L"open " + wide + L"\\tollvane-bests.html");
    }
    for (Hook& hook : hooks) HookImport(hook.dll, hook.name, hook.original);
    SetEnvironmentVariableA("TMP", hadTmp ? tmp : nullptr);
    SetEnvironmentVariableA("TEMP", hadTemp ? tempBefore : nullptr);
}
