/*
 * Reads the results file through a ResultsSource, one record at a time, and looks records up by
 * stage. A failed read, an incomplete record or one of stage 0 ends the reading; the records
 * before it are kept and the result is still true. A file that does not open gives false and an
 * empty list.
 */
#include "BestResults.h"

#include "ports/ResultsSource.h"
#include "text/TextBuilder.h"

namespace {

// Closes the file however the reading ends, a failed allocation included.
class OpenFile {
public:
    explicit OpenFile(ResultsSource& source) : source_(source) {}
    ~OpenFile() { source_.Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    ResultsSource& source_;
};

}  // namespace

bool LoadBestResults(std::vector<BestResult>& results, ResultsSource& source, DebugOut debugOut) {
    results.clear();
    if (!source.Open(kResultsPath)) {
        debugOut("Open File failed");
        return false;
    }
    // Made only after Open succeeded, so a failed open is not followed by Close.
    OpenFile open(source);
    source.SeekFromStart(kResultsHeaderSize);
    debugOut("set pointer");
    char sizeText[32];
    debugOut(TextBuilder(sizeText).Add("size=").Add(static_cast<int>(sizeof(BestResult))));
    for (;;) {
        BestResult record;
        uint32_t got = 0;
        if (!source.Read(&record, sizeof record, got)) break;
        debugOut("read from file");
        // A read that gives, say, 20 of the 52 bytes ends the list without that record.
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
