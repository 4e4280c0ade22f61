// In-memory stand-ins for the core's platform ports, for the unit tests and
// the fuzzers: a folder whose search can be listed and made to fail, a results
// file whose read call can be made to fail, and a debug sink that records.
// Each counts what it was asked, so a test can see that every search and
// every file was closed, and that nothing was used out of turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/DebugSink.h"
#include "ports/FolderSearch.h"
#include "ports/ResultsSource.h"

// The entries of one folder, in the order its search returns them. A pattern
// is "FOLDER\PREFIX*SUFFIX"; an entry matches when it begins with PREFIX and
// ends with SUFFIX, without regard to case, as the platform matches.
class FakeFolder final : public FolderSearch {
public:
    std::vector<std::string> entries;
    bool exists = true;       // false: every search finds nothing
    long failNextAt = 0;      // the n-th Next call overall fails (0: none)

    long searches = 0;        // First calls that opened a search
    long closes = 0;
    long misuse = 0;          // Next or Close without an open search, First while one is open
    std::vector<std::string> patterns;

    const char* First(const char* pattern) override;
    const char* Next() override;
    void Close() override;
    bool Open() const { return open_; }

private:
    std::vector<std::string> matches_;
    size_t at_ = 0;
    long nextCalls_ = 0;
    bool open_ = false;
};

// A results file held in memory. `calls` lists every call made, with its
// arguments, in order: "Open(PATH)", "SeekFromStart(N)", "Read(N) -> GOT",
// "Read(N) failed", "Close()".
class MemoryResultsFile final : public ResultsSource {
public:
    std::string bytes;
    bool exists = true;     // false: Open fails
    int failReadAt = 0;     // the n-th Read call fails (0: none)
    bool keepLog = true;

    std::vector<std::string> calls;
    int opens = 0;
    int closes = 0;
    int misuse = 0;         // a call without an open file, or Open while open

    bool Open(const char* path) override;
    void SeekFromStart(int32_t offset) override;
    bool Read(void* buffer, uint32_t size, uint32_t& got) override;
    void Close() override;

private:
    void Log(const std::string& call);
    size_t position_ = 0;
    int reads_ = 0;
    bool open_ = false;
};

// A DebugOut that keeps every message, in order.
namespace debuglog {
void Record(const char* message);
void Ignore(const char* message);
std::vector<std::string>& Messages();
}  // namespace debuglog
