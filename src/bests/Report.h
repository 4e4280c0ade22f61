// What the bests command says about a personal-best file that the plug-in's
// own reader has read: a table of the records the pages use, then what is
// notable or wrong. Platform-free, so that its tests run natively too.
#pragma once

#include <cstdio>

#include "results/BestResults.h"

struct ReadingEnd {
    long size;          // bytes in the file
    long position;      // where the reading stopped
    unsigned lastGot;   // bytes the last read gave
    bool readFailed;
};

// Prints the table and the notes to `out`; gives the number of problems.
int PrintReport(std::FILE* out, const List<BestResult>& records, const ReadingEnd& end);
