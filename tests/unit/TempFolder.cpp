#include "TempFolder.h"

#include <windows.h>

#include <stdexcept>

namespace {

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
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
    SetCurrentDirectoryA(previous_.c_str());
    RemoveTree(path_);
}

void TempFolder::WriteFile(const std::string& name, const std::string& bytes) const {
    HANDLE file = CreateFileA(("SavedGames\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + name);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void TempFolder::MakeFolder(const std::string& name) const {
    CreateDirectoryA(("SavedGames\\" + name).c_str(), nullptr);
}
