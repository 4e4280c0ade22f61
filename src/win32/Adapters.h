// The Windows side of the core's ports: each adapter makes the platform call
// and nothing else, so every decision stays in the platform-free parts.
//   Win32FolderSearch  FindFirstFileA / FindNextFileA / FindClose
//   Win32ResultsFile   CreateFileA / SetFilePointer / ReadFile / CloseHandle
//   SendDebugString    OutputDebugStringA
// Each lives on the stack of the call that uses it and holds at most one
// open handle, closed by Close (or by its destructor, should a caller not).
#pragma once

#include "ports/DebugSink.h"
#include "ports/FolderSearch.h"
#include "ports/ResultsSource.h"

class Win32FolderSearch final : public FolderSearch {
public:
    Win32FolderSearch() = default;
    ~Win32FolderSearch();
    Win32FolderSearch(const Win32FolderSearch&) = delete;
    Win32FolderSearch& operator=(const Win32FolderSearch&) = delete;

    const char* First(const char* pattern) override;
    const char* Next() override;
    void Close() override;

private:
    void* handle_ = nullptr;  // the open search, or null
    char name_[260];  // cFileName of the entry found last
};

class Win32ResultsFile final : public ResultsSource {
public:
    Win32ResultsFile() = default;
    ~Win32ResultsFile();
    Win32ResultsFile(const Win32ResultsFile&) = delete;
    Win32ResultsFile& operator=(const Win32ResultsFile&) = delete;

    bool Open(const char* path) override;
    void SeekFromStart(int32_t offset) override;
    bool Read(void* buffer, uint32_t size, uint32_t& got) override;
    void Close() override;

private:
    void* handle_ = nullptr;  // the open file, or null
};

// Sends a message to the debugger output, unchanged.
void SendDebugString(const char* message);
