// tollvane-bests' System on Windows. Paths are UTF-8 in the tool and wide
// here: a file is opened under its whole name in any language, made whole
// with the current folder and, past the old limit of 260 characters, given
// Windows' long form (\\?\), up to Windows' own limit. What opens must be a
// file on disk: a device (COM1, NUL) or a pipe is refused before any read,
// as a read of it could wait for ever. The console is written in its wide
// form, so it shows every language; a redirected stream gets UTF-8, in
// large writes.
#include <windows.h>
#include <conio.h>
#include <shellapi.h>

#include <new>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bests/System.h"
#include "bests/Tool.h"

namespace {

constexpr int kLongest = 32768;  // Windows' limit on a path, in UTF-16 units with the terminator

// Whether each stream is a console, and how many processes it has.
ConsoleFacts ReadConsoleFacts() {
    DWORD mode = 0;
    ConsoleFacts facts;
    facts.inputIsConsole = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
    facts.outputIsConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    DWORD processes[2];
    facts.processes = GetConsoleProcessList(processes, 2);
    return facts;
}

// A UTF-16 text as UTF-8 into `out` (room for `size` bytes); "" where it
// does not fit.
void ToUtf8(const wchar_t* text, char* out, int size) {
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, out, size, nullptr, nullptr) <= 0) out[0] = '\0';
}

// A UTF-16 text as UTF-8 into `text` (left as it was without storage).
void SetUtf8(Text& text, const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    char* utf8 = size > 0 ? static_cast<char*>(malloc(static_cast<size_t>(size))) : nullptr;
    if (utf8 && WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, size, nullptr, nullptr) > 0) text.Set(utf8);
    free(utf8);
}

// Why a file could not be opened, from Windows' error number (a folder is
// found before it is opened: opening one fails with "access denied").
OpenFailure FailureOfWindowsError(unsigned error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return OpenFailure::kMissing;
    case ERROR_ACCESS_DENIED: return OpenFailure::kRefused;
    case ERROR_FILENAME_EXCED_RANGE: return OpenFailure::kTooLong;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return OpenFailure::kHeld;
    default: return OpenFailure::kOther;
    }
}

// The folder part of a path: all before its last backslash, or "".
void CutToFolder(char* path) {
    if (char* last = strrchr(path, '\\')) *last = '\0';
    else path[0] = '\0';
}

class Win32BestsSystem final : public System {
public:
    Win32BestsSystem() {
        facts_ = ReadConsoleFacts();
        DWORD mode = 0;
        console_[0] = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
        console_[1] = GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) plain_ = info.wAttributes;
        const DWORD current = GetCurrentDirectoryW(kLongest, wide_);
        if (current == 0 || current >= kLongest) wide_[0] = L'\0';
        ToUtf8(wide_, current_, sizeof current_);
        const DWORD program = GetModuleFileNameW(nullptr, wide_, kLongest);
        if (program == 0 || program >= kLongest) wide_[0] = L'\0';
        ToUtf8(wide_, program_, sizeof program_);
        CutToFolder(program_);
    }
    ~Win32BestsSystem() {
        Close();
        Flush();
    }

    bool Open(const char* path) override {
        Close();
        size_ = 0;
        error_ = 0;
        failure_ = Opened(path);
        return failure_ == OpenFailure::kNone;
    }
    OpenFailure Failure(unsigned& error) override {
        error = error_;
        return failure_;
    }
    int64_t Size() override { return size_; }
    void SeekFromStart(int32_t offset) override {
        if (handle_ != INVALID_HANDLE_VALUE) SetFilePointer(handle_, offset, nullptr, FILE_BEGIN);
    }
    bool Read(void* buffer, uint32_t size, uint32_t& got) override {
        got = 0;
        if (handle_ == INVALID_HANDLE_VALUE) return false;
        DWORD read = 0;
        const BOOL ok = ReadFile(handle_, buffer, size, &read, nullptr);
        got = read;
        return ok != 0;
    }
    void Close() override {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

    const char* CurrentFolder() override { return current_; }
    const char* ProgramFolder() override { return program_; }
    char Separator() override { return '\\'; }

    ConsoleFacts Console() override { return facts_; }
    void Write(const char* text, bool error) override {
        if (!console_[error]) {
            Gather(text, error);  // UTF-8 as it is
            return;
        }
        Flush();
        HANDLE stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
        wchar_t* wide = length > 0 ? static_cast<wchar_t*>(malloc(sizeof(wchar_t) * length)) : nullptr;
        if (!wide || MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, length) <= 0) {
            free(wide);
            Gather(text, error);
            Flush();
            return;
        }
        DWORD written = 0;
        WriteConsoleW(stream, wide, static_cast<DWORD>(length - 1), &written, nullptr);
        free(wide);
    }
    void SetColour(Colour colour) override {
        WORD attributes = plain_;
        if (colour != Colour::kPlain)
            attributes = static_cast<WORD>((plain_ & 0xF0) | FOREGROUND_INTENSITY |
                                           (colour == Colour::kSlower ? FOREGROUND_RED : FOREGROUND_GREEN));
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attributes);
    }
    // One key, with no Enter after it: msvcrt's _getch, which reads the
    // console's input records (a key that makes no character gives 0 or
    // 0xE0, then its code: none).
    int ReadKey() override {
        Flush();
        const int key = _getch();
        if (key == 0 || key == 0xE0) {
            _getch();
            return 0;
        }
        return key == 0x1A ? -1 : key;  // Ctrl-Z: the end of the input
    }
    PageOpened OpenPage(const char* page, size_t length, Text& where) override {
        const DWORD folder = GetTempPathW(kLongest, wide_);
        static const wchar_t kName[] = L"tollvane-bests.html";
        if (folder == 0 || folder + sizeof kName / sizeof kName[0] > static_cast<DWORD>(kLongest))
            return PageOpened::kNoPlace;
        wcscpy(wide_ + folder, kName);
        SetUtf8(where, wide_);
        HANDLE file = CreateFileW(wide_, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return PageOpened::kNotWritten;
        bool written = true;
        for (const char* at = page; length > 0;) {
            DWORD part = 0;
            if (!WriteFile(file, at, static_cast<DWORD>(length < 0x10000 ? length : 0x10000), &part, nullptr) ||
                part == 0) {
                written = false;
                break;
            }
            at += part;
            length -= part;
        }
        if (!CloseHandle(file) || !written) return PageOpened::kNotWritten;
        // The default browser, as a double-click on the file would open it.
        const INT_PTR shown = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", wide_, nullptr, nullptr, SW_SHOWNORMAL));
        return shown > 32 ? PageOpened::kOpened : PageOpened::kNotOpened;
    }

    // Writes what was gathered for a stream that is no console.
    void Flush() {
        HANDLE stream = GetStdHandle(pendingError_ ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
        for (const char* at = pending_; pendingLength_ > 0;) {
            DWORD written = 0;
            if (!WriteFile(stream, at, pendingLength_, &written, nullptr) || written == 0) break;  // a closed pipe
            at += written;
            pendingLength_ -= written;
        }
        pendingLength_ = 0;
    }

private:
    // Text for a stream that is no console (a file, a pipe, NUL), with
    // Windows' line ends, gathered into one system call a buffer, not one a
    // line: a million records' table to NUL, a call a line, took minutes
    // under Wine. Each stream's text in the order written: the other's
    // gathered text is written first.
    void Gather(const char* text, bool error) {
        if (pendingError_ != error) Flush();
        pendingError_ = error;
        for (; *text; ++text) {
            if (pendingLength_ + 2 > sizeof pending_) Flush();
            if (*text == '\n') pending_[pendingLength_++] = '\r';
            pending_[pendingLength_++] = *text;
        }
    }

    // Opens `path` (UTF-8) whole, or gives why not.
    OpenFailure Opened(const char* path) {
        if (MultiByteToWideChar(CP_UTF8, 0, path, -1, given_, kLongest) <= 0)
            return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? OpenFailure::kTooLong : OpenFailure::kMissing;
        // Whole, with the current folder; long paths in the long form:
        // \\?\C:\... or, for \\server\share\..., \\?\UNC\server\share\....
        const DWORD length = GetFullPathNameW(given_, kLongest, wide_, nullptr);
        if (length == 0) {
            error_ = GetLastError();
            return FailureOfWindowsError(error_);
        }
        if (length >= kLongest) return OpenFailure::kTooLong;
        const wchar_t* name = wide_;
        if (length >= MAX_PATH && wcsncmp(wide_, L"\\\\?\\", 4) != 0) {
            const bool share = wide_[0] == L'\\' && wide_[1] == L'\\';
            const wchar_t* prefix = share ? L"\\\\?\\UNC" : L"\\\\?\\";
            const size_t prefixLength = wcslen(prefix);
            const wchar_t* rest = share ? wide_ + 1 : wide_;
            if (prefixLength + wcslen(rest) >= static_cast<size_t>(kLongest)) return OpenFailure::kTooLong;
            wcscpy(given_, prefix);
            wcscat(given_, rest);
            name = given_;
        }
        const DWORD attributes = GetFileAttributesW(name);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return OpenFailure::kFolder;
        HANDLE handle = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            error_ = GetLastError();
            return FailureOfWindowsError(error_);
        }
        if (GetFileType(handle) != FILE_TYPE_DISK) {
            CloseHandle(handle);
            return OpenFailure::kNotAFile;
        }
        handle_ = handle;
        LARGE_INTEGER size;
        if (GetFileSizeEx(handle, &size)) size_ = size.QuadPart;
        return OpenFailure::kNone;
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    OpenFailure failure_ = OpenFailure::kMissing;
    unsigned error_ = 0;
    int64_t size_ = 0;
    ConsoleFacts facts_;
    bool console_[2];  // standard output, standard error: a console (asked once)
    char pending_[65536];
    DWORD pendingLength_ = 0;
    bool pendingError_ = false;
    WORD plain_ = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
    wchar_t given_[kLongest];
    wchar_t wide_[kLongest];
    char current_[3 * kLongest];
    char program_[3 * kLongest];
};

}  // namespace

int RunOnThisSystem(int argc, char** argv) {
    // Half a megabyte of paths: not on the stack.
    void* storage = malloc(sizeof(Win32BestsSystem));
    if (!storage) {
        const char message[] = "tollvane-bests: out of memory\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), message, sizeof message - 1, &written, nullptr);
        return kExitNoReport;
    }
    Win32BestsSystem* system = new (storage) Win32BestsSystem;
    const int status = RunBests(argc, argv, *system);
    system->~Win32BestsSystem();
    free(storage);
    return status;
}
