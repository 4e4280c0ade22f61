#include "BestResults.h"

#include "ports/CloseOnExit.h"
#include "ports/ResultsSource.h"
#include "text/TextBuilder.h"

bool LoadBestResults(std::vector<BestResult>& results, ResultsSource& source, DebugOut debugOut) {
    results.clear();
    if (!source.Open(kResultsPath)) {
        debugOut("Open File failed");
        return false;
    }
    CloseOnExit<ResultsSource> open(source);
    source.SeekFromStart(kResultsHeaderSize);
    debugOut("set pointer");
    char sizeText[32];
    debugOut(TextBuilder(sizeText).Add("size=").Add(static_cast<int>(sizeof(BestResult))));
    for (;;) {
        BestResult record;
        uint32_t got = 0;
        if (!source.Read(&record, sizeof record, got)) break;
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
