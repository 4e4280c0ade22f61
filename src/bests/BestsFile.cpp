#include "BestsFile.h"

#include <cstring>

#include "ports/ResultsSource.h"

namespace {

// The system's file calls as the reader makes them, noting how the reading
// ends; and the header, which the reader skips, read first for the verdict
// on what the file is (Analysis.h).
class Source final : public ResultsSource {
public:
    Source(System& files, BestsFile& file) : files_(files), end_(file.end), file_(file) {}

    bool Open(const char* path) override {
        if (!files_.Open(path)) return false;
        end_.size = files_.Size();
        file_.headerGot = 0;
        if (!files_.Read(file_.header, sizeof file_.header, file_.headerGot)) file_.headerGot = 0;
        return true;
    }
    void SeekFromStart(int32_t offset) override {
        files_.SeekFromStart(offset);
        end_.position = offset;
    }
    bool Read(void* buffer, uint32_t size, uint32_t& got) override {
        if (!files_.Read(buffer, size, got)) {
            end_.readFailed = true;
            return false;
        }
        end_.position += got;
        end_.lastGot = got;
        return true;
    }
    void Close() override { files_.Close(); }

private:
    System& files_;
    ReadingEnd& end_;
    BestsFile& file_;
};

// Reads `path` into `file`, as the plug-in reads its file; gives why it
// could not.
OpenFailure Read(System& system, const char* path, BestsFile& file, Found& found) {
    file.end = ReadingEnd();
    if (!file.path.Set(path)) {
        found.noMemory = true;
        return OpenFailure::kNone;
    }
    Source source(system, file);
    const Loaded loaded = LoadBestResults(file.records, source, file.path.Get(), [](const char*) {});
    found.noMemory = loaded == Loaded::kNoMemory;
    return loaded == Loaded::kNoFile ? system.Failure(found.error) : OpenFailure::kNone;
}

// FOLDER, the separator unless FOLDER ends in one, then the names given;
// false without storage.
bool Join(Text& path, const char* folder, char separator, const char* a, const char* b) {
    const size_t length = strlen(folder);
    const char sep[2] = {separator, '\0'};
    const bool ends = length == 0 || folder[length - 1] == separator || folder[length - 1] == '/';
    return b ? path.Set(folder, ends ? "" : sep, a, sep, b) : path.Set(folder, ends ? "" : sep, a);
}

// The same text but for the case of ASCII letters, as Windows compares
// paths: the program's folder may be the current one.
bool SamePath(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

}  // namespace

void FindAndRead(System& system, const char* path, BestsFile& file, Found& found) {
    const char separator = system.Separator();
    const char sep[2] = {separator, '\0'};
    Text candidate;
    // Each step's path first, without storage for it: out of memory.
    const auto lost = [&found](bool made) {
        if (!made) found.noMemory = true;
        return !made;
    };
    if (path) {
        found.failure = Read(system, path, file, found);
        if (found.failure != OpenFailure::kFolder) return;
        // A folder that bears the file's own name is no game folder.
        const size_t length = strlen(path);
        if (length >= 12 && SamePath(path + length - 12, "pfresult.rst") &&
            (length == 12 || path[length - 13] == separator || path[length - 13] == '/'))
            return;
        // A game folder, or its saved-games folder.
        for (const char* inside : {"SavedGames", static_cast<const char*>(nullptr)}) {
            if (lost(Join(candidate, path, separator, inside ? inside : "pfresult.rst",
                          inside ? "pfresult.rst" : nullptr)))
                return;
            found.failure = Read(system, candidate.Get(), file, found);
            if (found.failure != OpenFailure::kMissing) return;
        }
        if (lost(file.path.Set(path))) return;
        found.aFolder = true;
        found.failure = OpenFailure::kMissing;
        return;
    }
    // SavedGames\pfresult.rst, relative: the current folder's.
    if (lost(candidate.Set("SavedGames", sep, "pfresult.rst"))) return;
    found.failure = Read(system, candidate.Get(), file, found);
    if (lost(Join(found.looked[0], system.CurrentFolder(), separator, "SavedGames", "pfresult.rst"))) return;
    if (found.failure != OpenFailure::kMissing) return;
    const char* program = system.ProgramFolder();
    if (*program == '\0') return;
    if (lost(Join(candidate, program, separator, "SavedGames", "pfresult.rst"))) return;
    if (SamePath(candidate.Get(), found.looked[0].Get())) return;
    if (lost(found.looked[1].Set(candidate.Get()))) return;
    found.failure = Read(system, candidate.Get(), file, found);
}
