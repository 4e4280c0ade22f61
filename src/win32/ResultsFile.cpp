/*
 * Reads one existing file through a Windows handle that is null while nothing is open; opening
 * again closes the earlier file first.
 */
#include <windows.h>

#include "Adapters.h"

Win32ResultsFile::~Win32ResultsFile() { Close(); }

bool Win32ResultsFile::Open(const char* path) {
    Close();
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    handle_ = handle;
    return true;
}

void Win32ResultsFile::SeekFromStart(int32_t offset) {
    if (handle_) SetFilePointer(static_cast<HANDLE>(handle_), offset, nullptr, FILE_BEGIN);
}

bool Win32ResultsFile::Read(void* buffer, uint32_t size, uint32_t& got) {
    got = 0;
    if (!handle_) return false;
    DWORD read = 0;
    const BOOL ok = ReadFile(static_cast<HANDLE>(handle_), buffer, size, &read, nullptr);
    got = read;
    // At the end of the file ReadFile succeeds with zero bytes, so true with got at 0 means the
    // end.
    return ok != 0;
}

void Win32ResultsFile::Close() {
    if (!handle_) return;
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}
