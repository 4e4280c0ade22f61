// tollvane-bests' System on Windows: the results file through the plug-in's
// own adapter (Win32ResultsFile), so the tool opens it as the plug-in does;
// the console's colours; the two streams through the C runtime.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "Adapters.h"
#include "bests/System.h"
#include "bests/Tool.h"

namespace {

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

class Win32BestsSystem final : public System, public BestsSource {
public:
    Win32BestsSystem() {
        facts_ = ReadConsoleFacts();
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) plain_ = info.wAttributes;
        if (!GetCurrentDirectoryA(sizeof current_, current_)) current_[0] = '\0';
        const DWORD length = GetModuleFileNameA(nullptr, program_, sizeof program_);
        if (length == 0 || length >= sizeof program_) program_[0] = '\0';
        if (char* last = strrchr(program_, '\\')) *last = '\0';
        else program_[0] = '\0';
    }

    BestsSource& Files() override { return *this; }
    bool Open(const char* path) override {
        size_ = 0;
        error_ = 0;
        failure_ = OpenFailure::kNone;
        if (!file_.Open(path)) {
            error_ = GetLastError();
            const DWORD attributes = GetFileAttributesA(path);
            const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
            failure_ = FailureOfWindowsError(error_, folder);
            return false;
        }
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA(path, GetFileExInfoStandard, &data))
            size_ = static_cast<int64_t>(static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow);
        return true;
    }
    OpenFailure Failure(unsigned& error) override {
        error = error_;
        return failure_;
    }
    int64_t Size() override { return size_; }
    void SeekFromStart(int32_t offset) override { file_.SeekFromStart(offset); }
    bool Read(void* buffer, uint32_t size, uint32_t& got) override { return file_.Read(buffer, size, got); }
    void Close() override { file_.Close(); }

    const char* CurrentFolder() override { return current_; }
    const char* ProgramFolder() override { return program_; }
    char Separator() override { return '\\'; }

    ConsoleFacts Console() override { return facts_; }
    void Write(const char* text, bool error) override {
        if (error) fflush(stdout);  // each stream's lines in the order written
        fputs(text, error ? stderr : stdout);
    }
    void SetColour(Colour colour) override {
        fflush(stdout);  // what was written before keeps its colour
        WORD attributes = plain_;
        if (colour != Colour::kPlain)
            attributes = static_cast<WORD>((plain_ & 0xF0) | FOREGROUND_INTENSITY |
                                           (colour == Colour::kSlower ? FOREGROUND_RED : FOREGROUND_GREEN));
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attributes);
    }
    // Asks on standard output, then waits for the end of a line or of the
    // input.
    void WaitForEnter() override {
        fputs("\nPress Enter to close this window.", stdout);
        fflush(stdout);
        for (int c = fgetc(stdin); c != EOF && c != '\n'; c = fgetc(stdin)) {
        }
    }

private:
    Win32ResultsFile file_;
    OpenFailure failure_ = OpenFailure::kMissing;
    unsigned error_ = 0;
    int64_t size_ = 0;
    ConsoleFacts facts_;
    WORD plain_ = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
    char current_[MAX_PATH + 1];
    char program_[MAX_PATH + 1];
};

}  // namespace

int RunOnThisSystem(int argc, char** argv) {
    Win32BestsSystem system;
    const int status = RunBests(argc, argv, system);
    fflush(stdout);
    return status;
}
