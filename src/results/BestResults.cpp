/*
 * Reads fixed-size records into the list one by one until a failed or short read, a zero stage id
 * or a failed append ends the loop; only the failed append gives kNoMemory.
 */
#include "BestResults.h"

#include "ports/CloseOnExit.h"
#include "ports/ResultsSource.h"
#include "text/TextBuilder.h"

Loaded LoadBestResults(List<BestResult>& results, ResultsSource& source, const char* path, DebugOut debugOut) {
    results.Clear();
    if (!source.Open(path)) {
        debugOut("Open File failed");
        return Loaded::kNoFile;
    }
    // Made only after Open succeeded, since Close is allowed only then; it also covers the
    // kNoMemory return.
    CloseOnExit<ResultsSource> open(source);
    source.SeekFromStart(kResultsHeaderSize);
    debugOut("set pointer");
    char sizeText[32];
    debugOut(TextBuilder(sizeText).Add("size=").Add(static_cast<int>(sizeof(BestResult))).Text());
    for (;;) {
        BestResult record;
        uint32_t got = 0;
        if (!source.Read(&record, sizeof record, got)) break;
        debugOut("read from file");
        // A cut-off last record, say 20 of 52 bytes, is dropped, as its remaining fields were
        // never filled.
        if (got < sizeof record) break;
        debugOut("checked size");
        if (record.stageId == 0) break;
        debugOut("checked map");
        if (!results.Append(record)) return Loaded::kNoMemory;
        debugOut("pushed back");
    }
    return Loaded::kRead;
}
