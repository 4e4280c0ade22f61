// The game's personal-best results file "SavedGames\pfresult.rst": a 12-byte
// header, then 52-byte records up to one whose stage id is 0. Read once,
// through the platform's file calls; each record is kept bit for bit, the
// game's own bytes included.
#pragma once

#include <cstdint>
#include "memory/List.h"
#include "ports/DebugSink.h"

class ResultsSource;

struct BestResult {
    int32_t stageId;
    uint8_t hostA[4];  // the game's; not interpreted
    float split1;
    float split2;
    float stageTime;
    uint8_t hostB[32];  // the game's; not interpreted
};
static_assert(sizeof(BestResult) == 52, "a record of the results file is 52 bytes");

constexpr const char* kResultsPath = "SavedGames\\pfresult.rst";
constexpr int32_t kResultsHeaderSize = 12;

enum class Loaded {
    kRead,      // the file was opened, whatever it held
    kNoFile,    // it could not be opened: no records
    kNoMemory,  // a record found no storage: the records read before it stay
};

// Replaces `results` with the records of the file at `path` (the plug-in's
// is kResultsPath), sending the reader's debug messages to `debugOut`. A
// failed read call ends the reading as the end of the file does, keeping
// the records read so far. The file is closed however the reading ends.
Loaded LoadBestResults(List<BestResult>& results, ResultsSource& source, const char* path, DebugOut debugOut);

// The first record of `stageId` in file order, or null. Inline, and so built
// for speed with the pages, which look up every stage of the rally on every
// frame.
inline const BestResult* FindBestResult(const List<BestResult>& results, int stageId) {
    for (const BestResult& record : results)
        if (record.stageId == stageId) return &record;
    return nullptr;
}
