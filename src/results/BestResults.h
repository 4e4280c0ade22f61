// The game's personal-best results file "SavedGames\pfresult.rst": a 12-byte
// header, then 52-byte records up to one whose stage id is 0. Read once,
// through the platform's file calls; each record is kept bit for bit, the
// game's own bytes included.
#pragma once

#include <cstdint>
#include <vector>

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

// Replaces `results` with the records of the file, sending the reader's debug
// messages to `debugOut`. True when the file was opened, whatever it held.
// A failed read call ends the reading as the end of the file does, keeping
// the records read so far. Throws std::bad_alloc; the file is closed then too.
bool LoadBestResults(std::vector<BestResult>& results, ResultsSource& source, DebugOut debugOut);

// The first record of `stageId` in file order, or null.
const BestResult* FindBestResult(const std::vector<BestResult>& results, int stageId);
