/*
 * Lists the names matching a pattern through one Windows search handle. First starts a new search,
 * Next continues it, and both return name_, which their next success overwrites.
 */
#include <windows.h>

#include <cstddef>

#include "Adapters.h"

namespace {

// Up to the name's end, or cut where the room ends (Windows terminates it).
const char* Keep(char (&name)[260], const WIN32_FIND_DATAA& found) {
    size_t i = 0;
    for (; i < sizeof name - 1 && found.cFileName[i] != '\0'; ++i) name[i] = found.cFileName[i];
    name[i] = '\0';
    return name;
}

}  // namespace

Win32FolderSearch::~Win32FolderSearch() { Close(); }

const char* Win32FolderSearch::First(const char* pattern) {
    Close();
    WIN32_FIND_DATAA found;
    HANDLE handle = FindFirstFileA(pattern, &found);
    // INVALID_HANDLE_VALUE is not null, so it must not reach handle_, where only null means no
    // search.
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    handle_ = handle;
    return Keep(name_, found);
}

const char* Win32FolderSearch::Next() {
    if (!handle_) return nullptr;
    WIN32_FIND_DATAA found;
    // The handle stays open here until Close.
    if (!FindNextFileA(static_cast<HANDLE>(handle_), &found)) return nullptr;
    return Keep(name_, found);
}

void Win32FolderSearch::Close() {
    if (!handle_) return;
    FindClose(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}
