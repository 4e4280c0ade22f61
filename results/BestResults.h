// The game's personal-best results file "SavedGames\pfresult.rst": a 12-byte
// header, then 52-byte records up to one whose stage id is 0. Read once; each
// record is kept bit for bit, the game's own bytes included.
#pragma once

#include <cstdint>
#include <vector>

struct BestResult {
    int32_t stageId;
    uint8_t hostA[4];  // the game's; not interpreted
    float split1;
    float split2;
    float stageTime;
    uint8_t hostB[32];  // the game's; not interpreted
};
static_assert(sizeof(BestResult) == 52, "a record of the results file is 52 bytes");

// Receives each debug message of the reader, unchanged, without a line ending.
using DebugOut = void (*)(const char* message);

// Sends a message to the platform's debugger output (OutputDebugStringA).
void SendDebugString(const char* message);

// Replaces `results` with the records of the file. True when the file was
// opened, whatever it held. Throws std::bad_alloc; the file is closed then.
bool LoadBestResults(std::vector<BestResult>& results, DebugOut debugOut);

// The first record of `stageId` in file order, or null.
const BestResult* FindBestResult(const std::vector<BestResult>& results, int stageId);
