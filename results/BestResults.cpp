#include "BestResults.h"

#include <windows.h>

#include "ui/Text.h"

namespace {

constexpr LONG kHeaderSize = 12;

struct FileHandle {
    HANDLE handle;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

}  // namespace

void SendDebugString(const char* message) { OutputDebugStringA(message); }

bool LoadBestResults(std::vector<BestResult>& results, DebugOut debugOut) {
    results.clear();
    FileHandle file{CreateFileA("SavedGames\\pfresult.rst", GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, 0, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        debugOut("Open File failed");
        return false;
    }
    SetFilePointer(file.handle, kHeaderSize, nullptr, FILE_BEGIN);
    debugOut("set pointer");
    char sizeText[32];
    debugOut(Compose(sizeText, sizeof sizeText, "size=%i", static_cast<int>(sizeof(BestResult))));
    for (;;) {
        BestResult record;
        DWORD got = 0;
        if (!ReadFile(file.handle, &record, sizeof record, &got, nullptr)) break;
        debugOut("read from file");
        if (got < sizeof record) break;
        debugOut("checked size");
        if (record.stageId == 0) break;
        debugOut("checked map");
        results.push_back(record);
        debugOut("pushed back");
    }
    return true;
}

const BestResult* FindBestResult(const std::vector<BestResult>& results, int stageId) {
    for (const BestResult& record : results)
        if (record.stageId == stageId) return &record;
    return nullptr;
}
