// BestsFile: one personal-best file as the plug-in's own reader reads it,
// with how the reading ended and the path it was read from; and where a
// path given by the player, or none, leads to a file.
#pragma once

#include <cstdint>

#include "System.h"
#include "memory/Text.h"
#include "results/BestResults.h"

// How the reading of the file ended.
struct ReadingEnd {
    int64_t size = 0;      // bytes in the file
    int64_t position = 0;  // where the reading stopped
    uint32_t lastGot = 0;  // bytes the last read gave
    bool readFailed = false;
};

struct BestsFile {
    Text path;  // of any length: a file is opened under the whole name it was given
    List<BestResult> records;
    ReadingEnd end;
    uint8_t header[kResultsHeaderSize];  // the first bytes, which the plug-in never reads
    uint32_t headerGot = 0;              // how many there are
};

// Where the tool found, or looked for, a file (FindAndRead fills one).
struct Found {
    OpenFailure failure = OpenFailure::kMissing;  // kNone: `file` is read
    unsigned error = 0;                            // the system's, with kOther
    bool noMemory = false;                         // a record or a path found no storage
    bool aFolder = false;                          // PATH named a folder without the file
    Text looked[2];                                // without PATH: where it looked
};

// Reads the file PATH names: the file itself, or a game folder holding
// SavedGames\pfresult.rst, or a saved-games folder holding pfresult.rst.
// Without PATH (null), SavedGames\pfresult.rst in the current folder, or
// else in the program's folder.
void FindAndRead(System& system, const char* path, BestsFile& file, Found& found);
