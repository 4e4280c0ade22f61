// What tollvane-bests finds in a file, decided here once and before any
// line is written, for each of its outputs to say in its own words: how the
// reading ended, whether the file is a personal-best file at all, which
// record of each stage the plug-in uses, what is wrong with its times, what
// each rally's bests add up to, and the file's problems. The writers only
// write what the analysis found.
//
// Time and storage are linear in the number of records, whatever their
// stage ids: the records are grouped by stage once, by a sort. Whether the
// file is a personal-best file is decided first, in one pass, and a file
// that is none is analysed no further.
#pragma once

#include <cstdint>

#include "BestsFile.h"
#include "catalogue/Catalogue.h"

// How the reading of a file ended.
enum class Ending : uint8_t {
    kEndMark,     // at the game's end mark (a record of stage 0), nothing after it
    kAfterEnd,    // at the end mark, with bytes after it
    kReadFailed,  // a read call failed
    kPartial,     // the file ends within a record
    kShort,       // the file is shorter than its header
    kNoEndMark,   // at the end of the file, without an end mark: not a problem
};

// What a file is. A file with a record of a stage of the catalogue is
// always a personal-best file. Any other is one only when it ends at the
// game's end mark (or holds no record), does not begin as a program or a
// zip does, and every record's three times are each 0 or a time the pages
// can show: what random bytes, a program or a text almost never are.
enum class Verdict : uint8_t {
    kBestsFile,
    kProgram,     // begins with "MZ": a Windows program or DLL
    kZip,         // begins with "PK", 3, 4 (or the 5, 6 of an empty zip)
    kNotRecords,  // anything else that is no personal-best file
};

// The three times of a record, as the outputs name them in a sentence.
inline constexpr const char* kTimeLabels[3] = {"check point 1", "check point 2", "stage time"};

// What is wrong with one time of a record. 0 is no time, not a fault; -0
// neither. A time with a fault counts in no sum, comparison or numeric
// column, and is a problem of the file.
enum class TimeFault : uint8_t {
    kNone,
    kNotANumber,
    kInfinite,
    kNegative,
    kTooLarge,  // 2^32 milliseconds (49.7 days) and more: the pages show **:**.***
};
// The fault in the words of a sentence: "is not a number", ...
const char* FaultText(TimeFault fault);

// A rally's personal bests, as the plug-in looks them up, and their sum:
// the stage times added up as floats in stage order, as the plug-in adds
// a rally's total, given only when every stage has a time.
struct RallyBests {
    const RallyEntry* rally;
    int stageCount;
    int withBest;                          // stages with a record
    const BestResult* best[kMaxStages];    // null: none
    TimeFault faults[kMaxStages][3];       // of the record's times (kTimeLabels)
    bool timed[kMaxStages];                // a stage time that counts: above 0, no fault
    bool summed;
    bool sumTimed;  // summed, and the sum is a time with no fault (none too large)
    float sum;
};

// One problem of a file; each output says it in its own words, and all
// count the same problems.
struct Problem {
    enum Kind : uint8_t {
        kEnding,        // how the reading ended (Analysis::ending)
        kUnknownStage,  // the records of a stage in no rally
        kTwice,         // a stage in more than one record; the plug-in uses the first
        kTimeFault,     // a time of the record the plug-in uses, with its fault
    } kind;
    int record;  // the first record of the stage (not kEnding)
    int count;   // the records of the stage
    int stage;   // where the stage's records start in Analysis::byStage
    int time;    // kTimeFault: which time (kTimeLabels)
    TimeFault fault;
};

struct Analysis {
    const BestsFile* file;
    Ending ending;
    int64_t endingBytes;  // after the end mark; of the partial record; of the file when short
    Verdict verdict;      // the rest is filled only for kBestsFile
    List<RallyBests> rallies;  // the catalogue's, in its order
    List<Problem> problems;    // the ending first, then each stage's at its first record
    // Every record's index, grouped by stage, each stage's in file order: a
    // problem's records are byStage[stage] to byStage[stage + count - 1].
    List<int> byStage;
    int unknownRecords;  // records of stages in no rally
};

// Analyses `file` against the catalogue's `rallies`. False where a list
// found no storage.
bool Analyse(const BestsFile& file, const List<RallyEntry>& rallies, Analysis& analysis);
