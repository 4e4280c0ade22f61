// What the bests command says about a personal-best file that the plug-in's
// own reader has read: a table of the records the pages use, then what is
// notable or wrong. Platform-free, so that its tests run natively too.
// Written with the C library's fputs alone: no formatted print, whose
// MinGW-w64 version would be most of the program.
#pragma once

#include <cstdio>

#include "results/BestResults.h"

// How the reading of the file ended.
struct ReadingEnd {
    long long size = 0;      // bytes in the file
    long long position = 0;  // where the reading stopped
    unsigned lastGot = 0;    // bytes the last read gave
    bool readFailed = false;
};

// Prints the table and the notes to `out`; gives the number of problems.
int PrintReport(std::FILE* out, const List<BestResult>& records, const ReadingEnd& end);
