#include "BestsFile.h"

#include "ports/ResultsSource.h"
#include "text/TextBuilder.h"

namespace {

// The system's file calls as the reader makes them, noting how the reading
// ends.
class Source final : public ResultsSource {
public:
    Source(BestsSource& files, ReadingEnd& end) : files_(files), end_(end) {}

    bool Open(const char* path) override {
        if (!files_.Open(path)) return false;
        end_.size = files_.Size();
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
    BestsSource& files_;
    ReadingEnd& end_;
};

// Reads `path` into `file`, as the plug-in reads its file; gives why it
// could not.
OpenFailure Read(System& system, const char* path, BestsFile& file, Found& found) {
    file.end = ReadingEnd();
    TextBuilder(file.path).Add(path);
    Source source(system.Files(), file.end);
    const Loaded loaded = LoadBestResults(file.records, source, file.path, [](const char*) {});
    found.noMemory = loaded == Loaded::kNoMemory;
    return loaded == Loaded::kNoFile ? system.Files().Failure(found.error) : OpenFailure::kNone;
}

// FOLDER, the separator unless FOLDER ends in one, then the names given.
const char* Join(char (&path)[kFilePathSize], const char* folder, char separator, const char* a, const char* b) {
    TextBuilder text(path);
    text.Add(folder);
    const char* end = folder;
    while (*end) ++end;
    const char sep[2] = {separator, '\0'};
    if (end != folder && end[-1] != separator && end[-1] != '/') text.Add(sep);
    text.Add(a);
    if (b) text.Add(sep).Add(b);
    return path;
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

Found FindAndRead(System& system, const char* path, BestsFile& file) {
    Found found;
    const char separator = system.Separator();
    const char sep[2] = {separator, '\0'};
    char candidate[kFilePathSize];
    if (path) {
        found.failure = Read(system, path, file, found);
        if (found.failure != OpenFailure::kFolder) return found;
        // A game folder, or its saved-games folder.
        for (const char* inside : {"SavedGames", static_cast<const char*>(nullptr)}) {
            Join(candidate, path, separator, inside ? inside : "pfresult.rst", inside ? "pfresult.rst" : nullptr);
            found.failure = Read(system, candidate, file, found);
            if (found.failure != OpenFailure::kMissing) return found;
        }
        TextBuilder(file.path).Add(path);
        found.aFolder = true;
        found.failure = OpenFailure::kMissing;
        return found;
    }
    // SavedGames\pfresult.rst, relative: the current folder's.
    TextBuilder(candidate).Add("SavedGames").Add(sep).Add("pfresult.rst");
    found.failure = Read(system, candidate, file, found);
    Join(found.looked[0], system.CurrentFolder(), separator, "SavedGames", "pfresult.rst");
    if (found.failure != OpenFailure::kMissing) return found;
    const char* program = system.ProgramFolder();
    if (*program == '\0') return found;
    Join(candidate, program, separator, "SavedGames", "pfresult.rst");
    if (SamePath(candidate, found.looked[0])) return found;
    TextBuilder(found.looked[1]).Add(candidate);
    found.failure = Read(system, candidate, file, found);
    return found;
}
