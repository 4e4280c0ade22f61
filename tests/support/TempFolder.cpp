/*
 * Gives a test its own folder under the system's temporary path and makes it the current directory
 * until the object goes. Files are written and removed by absolute path, while MakeFolder,
 * SavedGamesFree and ResultsWritable use paths relative to the current directory, so they need a
 * live TempFolder. As the current directory belongs to the process, nested folders must go in
 * reverse order.
 */
#include "TempFolder.h"

#include <windows.h>

#include <stdexcept>

namespace {

// Wide long-path calls throughout, so that names of up to 255 characters go too.
std::wstring LongPath(const std::string& path) {
    // The prefix switches off path normalisation, so the path must be absolute and use
    // backslashes; characters widen one by one, which suits ASCII names.
    const std::string full = "\\\\?\\" + path;
    return std::wstring(full.begin(), full.end());
}

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((LongPath(folder) + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring wide = found.cFileName;
            if (wide == L"." || wide == L"..") continue;
            std::string path = folder + "\\" + std::string(wide.begin(), wide.end());
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(LongPath(path).c_str());
        } while (FindNextFileW(search, &found));
        // An open search would hold the folder and make RemoveDirectoryW below fail; that call
        // also needs the folder empty.
        FindClose(search);
    }
    RemoveDirectoryW(LongPath(folder).c_str());
}

}  // namespace

TempFolder::TempFolder() : TempFolder(true) {}

TempFolder::TempFolder(bool withSavedGames) {
    char buffer[MAX_PATH];
    GetCurrentDirectoryA(sizeof buffer, buffer);
    previous_ = buffer;
    GetTempPathA(sizeof buffer, buffer);
    static unsigned counter = 0;
    for (;;) {
        path_ = std::string(buffer) + "tollvane-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter);
        if (CreateDirectoryA(path_.c_str(), nullptr)) break;
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
    }
    SetCurrentDirectoryA(path_.c_str());
    if (withSavedGames) CreateDirectoryA("SavedGames", nullptr);
}

TempFolder::~TempFolder() {
    // Windows does not remove a directory that is a process's current one, so this comes before
    // RemoveTree.
    SetCurrentDirectoryA(previous_.c_str());
    RemoveTree(path_);
}

void TempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
    HANDLE file = CreateFileW(LongPath(path_ + "\\SavedGames\\" + name).c_str(), GENERIC_WRITE, 0,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot write " + name + ", error " + std::to_string(GetLastError()));
    DWORD written = 0;
    const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const BOOL closed = CloseHandle(file);
    if (!ok || !closed || written != bytes.size())
        throw std::runtime_error("cannot write all of " + name + ", error " + std::to_string(GetLastError()));
}

void TempFolder::RemoveFile(const std::string& name) const {
    if (!DeleteFileW(LongPath(path_ + "\\SavedGames\\" + name).c_str()))
        throw std::runtime_error("cannot remove " + name + ", error " + std::to_string(GetLastError()));
}

void TempFolder::MakeFolder(const std::string& name) const {
    CreateDirectoryA(("SavedGames\\" + name).c_str(), nullptr);
}

bool SavedGamesFree() {
    // Share mode 0 makes the open fail while another handle has the folder open for reading, such
    // as a search left open; the flag is what lets CreateFileA open a directory. A missing folder
    // gives false too.
    HANDLE folder = CreateFileA("SavedGames", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return false;
    CloseHandle(folder);
    return true;
}

bool ResultsWritable() {
    // Sharing reads and writes, this fails on a missing file or when another handle denies
    // writing.
    HANDLE file = CreateFileA("SavedGames\\pfresult.rst", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}
