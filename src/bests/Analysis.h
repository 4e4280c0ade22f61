// What tollvane-bests finds in a file, decided here once for each of its
// outputs to say in its own words: how the reading ended, whether the file
// is a personal-best file at all, which record of a stage the plug-in uses,
// what is wrong with a time, and what a rally's bests add up to.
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
struct EndingFacts {
    Ending ending;
    int64_t bytes;  // after the end mark; of the partial record; of the file when short
};
EndingFacts EndingOf(const BestsFile& file);

// Whether the file does not look like the game's personal-best file at all
// (a read-me dropped on the tool, say): it holds records, but none of a
// stage of the catalogue, and it does not end at the game's end mark, which
// the game always writes.
bool NotABestsFile(const BestsFile& file);

// The index of the first record of the stage of record `index`, which is the
// one the plug-in uses: `index` itself unless the stage came before.
int FirstRecordOf(const List<BestResult>& records, int index);

// The three times of a record, as the outputs name them in a sentence.
inline constexpr const char* kTimeLabels[3] = {"check point 1", "check point 2", "stage time"};

// What is wrong with one time of a record, found here once for every
// writer. 0 is no time, not a fault. A time with a fault counts in no sum,
// comparison or numeric column, and is a problem of the file.
enum class TimeFault : uint8_t {
    kNone,
    kNotANumber,
    kInfinite,
    kNegative,
    kTooLarge,  // 2^32 milliseconds (49.7 days) and more: the pages show **:**.***
};
TimeFault FaultOf(float seconds);
// The fault in the words of a sentence: "is not a number", ...
const char* FaultText(TimeFault fault);
// A time that counts in a sum or a comparison: above 0, with no fault.
bool IsTime(float seconds);

// A rally's personal bests, as the plug-in looks them up, and their sum:
// the stage times added up as floats in stage order, as the plug-in adds
// a rally's total, given only when every stage has a time.
struct RallyBests {
    const BestResult* best[kMaxStages];  // null: none
    int stageCount;
    int withBest;  // stages with a record
    bool summed;
    float sum;
};
RallyBests BestsOf(const BestsFile& file, const RallyEntry& rally);

// One problem of a file, as the analysis finds it; each output says it in
// its own words, and all count the same problems.
struct Problem {
    enum Kind : uint8_t {
        kEnding,        // how the reading ended (EndingOf says how)
        kUnknownStage,  // the records of a stage in no rally
        kTwice,         // a stage in more than one record; the plug-in uses the first
        kTimeFault,     // a time of the record the plug-in uses, with its fault
    } kind;
    int record;  // the first record of the stage (not kEnding)
    int count;   // the records of the stage
    int time;    // kTimeFault: which time (kTimeLabels)
    TimeFault fault;
};

// Calls `write` with each problem of `file`, in file order (its ending
// first, then each stage's at its first record); gives their number.
template <class Write>
int ForEachProblem(const BestsFile& file, Write write) {
    int found = 0;
    const Ending ending = EndingOf(file).ending;
    if (ending != Ending::kEndMark && ending != Ending::kNoEndMark) {
        write(Problem{Problem::kEnding, 0, 0, 0, TimeFault::kNone});
        ++found;
    }
    const List<BestResult>& records = file.records;
    for (int i = 0; i < records.Count(); ++i) {
        if (FirstRecordOf(records, i) != i) continue;
        const BestResult& r = records[i];
        int count = 0;
        for (int j = i; j < records.Count(); ++j) count += records[j].stageId == r.stageId;
        if (!StageTitle(r.stageId)) {
            write(Problem{Problem::kUnknownStage, i, count, 0, TimeFault::kNone});
            ++found;
            continue;
        }
        if (count > 1) {
            write(Problem{Problem::kTwice, i, count, 0, TimeFault::kNone});
            ++found;
        }
        const float times[3] = {r.split1, r.split2, r.stageTime};
        for (int k = 0; k < 3; ++k) {
            const TimeFault fault = FaultOf(times[k]);
            if (fault == TimeFault::kNone) continue;
            write(Problem{Problem::kTimeFault, i, count, k, fault});
            ++found;
        }
    }
    return found;
}
