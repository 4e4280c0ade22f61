/*
 * Turns the records and reading end of one file into an Analysis. Analyse first names the ending,
 * then the verdict, which depends on it; only a personal-best file goes on to the rally sums and
 * the problem list. FaultOf is the one judge of a time, shared by the verdict, the sums and the
 * problems, so they cannot disagree. A false result comes from a failed Append and leaves the
 * analysis partly filled.
 */
#include "Analysis.h"

#include <algorithm>

#include "bits/FloatBits.h"
#include "text/TimeFields.h"

namespace {

// The order of the tests matters. A failed read leaves lastGot from the read before, so it is
// tested first. A last read of a whole record means the reader stopped at stage 0, since any other
// whole record leads to another read. With one such record, position is 12 + 52 = 64; a size of 70
// then gives 6 bytes after the end mark.
void FindEnding(const ReadingEnd& end, Analysis& analysis) {
    analysis.endingBytes = 0;
    if (end.readFailed) {
        analysis.ending = Ending::kReadFailed;
    } else if (end.lastGot == sizeof(BestResult)) {
        analysis.endingBytes = end.size - end.position;
        analysis.ending = analysis.endingBytes > 0 ? Ending::kAfterEnd : Ending::kEndMark;
    } else if (end.lastGot > 0) {
        analysis.ending = Ending::kPartial;
        analysis.endingBytes = end.lastGot;
    } else if (end.size < kResultsHeaderSize) {
        analysis.ending = Ending::kShort;
        analysis.endingBytes = end.size;
    } else {
        analysis.ending = Ending::kNoEndMark;
    }
}

// NaN and infinity are tested before the sign, so negative infinity is reported as infinite, not
// as below 0. SplitTime is asked only about times above 0.
TimeFault FaultOf(float seconds) {
    const uint32_t bits = fbits::Of(seconds);
    if (fbits::IsNaN(bits)) return TimeFault::kNotANumber;
    if (!fbits::IsFinite(bits)) return TimeFault::kInfinite;
    if (fbits::Below0(bits)) return TimeFault::kNegative;
    timefields::TimeFields fields;
    if (fbits::Above0(bits) && !timefields::SplitTime(bits, fields)) return TimeFault::kTooLarge;
    return TimeFault::kNone;
}

bool BestsOf(const List<BestResult>& records, const RallyEntry& rally, List<RallyBests>& all) {
    // Zeroed, so a stage without a record keeps a null best, no faults and timed false.
    RallyBests bests{};
    bests.rally = &rally;
    bests.stageCount = TableStages(rally);
    bests.summed = true;
    for (int j = 0; j < bests.stageCount; ++j) {
        const BestResult* best = FindBestResult(records, rally.stages[j].stageId);
        bests.best[j] = best;
        bests.withBest += best != nullptr;
        if (best) {
            const float times[3] = {best->split1, best->split2, best->stageTime};
            for (int k = 0; k < 3; ++k) bests.faults[j][k] = FaultOf(times[k]);
            // Only the stage time decides this: a faulty split leaves the stage timed, while a
            // stage time of 0 has no fault and yet is not timed.
            bests.timed[j] = bests.faults[j][2] == TimeFault::kNone && fbits::Above0(fbits::Of(best->stageTime));
        }
        if (bests.timed[j])
            fbits::Store(bests.sum, fbits::Add(fbits::Of(bests.sum), fbits::Of(best->stageTime)));
        else
            bests.summed = false;
    }
    // Times of 100, none and 90 have added up to 190 here; the partial sum is dropped.
    if (!bests.summed) fbits::Store(bests.sum, 0);
    // Times that are each in range can add up to too much: two of 3,000,000 seconds make
    // 6,000,000,000 milliseconds, above 2^32, so summed is true and sumTimed false.
    bests.sumTimed = bests.summed && FaultOf(bests.sum) == TimeFault::kNone;
    return all.Append(bests);
}

// A record's stage id with its index: sorted, the records of each stage
// lie together, in file order.
struct Keyed {
    int32_t stageId;
    int index;
    // The index breaks ties because std::sort does not keep equal elements in order.
    bool operator<(const Keyed& other) const {
        return stageId != other.stageId ? stageId < other.stageId : index < other.index;
    }
};

// One stage's records in byStage: its first record, where they start and
// how many.
struct Stage {
    int first, start, count;
    bool operator<(const Stage& other) const { return first < other.first; }
};

// byStage, and the stages in the order of their first records.
bool GroupByStage(const List<BestResult>& records, List<int>& byStage, List<Stage>& stages) {
    List<Keyed> keyed;
    for (int i = 0; i < records.Count(); ++i)
        if (!keyed.Append(Keyed{records[i].stageId, i})) return false;
    std::sort(keyed.begin(), keyed.end());
    // Records of stages 7, 3, 7 sort to indices 1, 0, 2 in byStage, with stages {1, 0, 1} and {0,
    // 1, 2} as first, start and count.
    for (int i = 0; i < keyed.Count(); ++i) {
        if (!byStage.Append(keyed[i].index)) return false;
        if (i == 0 || keyed[i].stageId != keyed[i - 1].stageId) {
            if (!stages.Append(Stage{keyed[i].index, i, 0})) return false;
        }
        ++stages[stages.Count() - 1].count;
    }
    // Only the stages are reordered, not byStage, so each start remains valid.
    std::sort(stages.begin(), stages.end());
    return true;
}

// Each stage's problems, at its first record, in file order.
bool FindProblems(const List<BestResult>& records, Analysis& analysis) {
    List<Stage> stages;
    if (!GroupByStage(records, analysis.byStage, stages)) return false;
    List<Problem>& problems = analysis.problems;
    for (const Stage& stage : stages) {
        const BestResult& r = records[stage.first];
        const Problem about{Problem::kUnknownStage, stage.first, stage.count, stage.start, 0, TimeFault::kNone};
        // A stage without a title gives one problem for all its records; its repeats and times are
        // not reported.
        if (!StageTitle(r.stageId)) {
            analysis.unknownRecords += stage.count;
            if (!problems.Append(about)) return false;
            continue;
        }
        Problem twice = about;
        twice.kind = Problem::kTwice;
        if (stage.count > 1 && !problems.Append(twice)) return false;
        const float times[3] = {r.split1, r.split2, r.stageTime};
        for (int k = 0; k < 3; ++k) {
            Problem fault = about;
            fault.kind = Problem::kTimeFault;
            fault.time = k;
            fault.fault = FaultOf(times[k]);
            if (fault.fault != TimeFault::kNone && !problems.Append(fault)) return false;
        }
    }
    return true;
}

// What the file is (Verdict), in one pass over its records.
Verdict VerdictOn(const BestsFile& file, Ending ending) {
    // One known stage settles the verdict before the header is looked at, even if that begins with
    // "MZ".
    for (const BestResult& record : file.records)
        if (StageTitle(record.stageId)) return Verdict::kBestsFile;
    const uint8_t* h = file.header;
    if (file.headerGot >= 2 && h[0] == 'M' && h[1] == 'Z') return Verdict::kProgram;
    if (file.headerGot >= 4 && h[0] == 'P' && h[1] == 'K' && ((h[2] == 3 && h[3] == 4) || (h[2] == 5 && h[3] == 6)))
        return Verdict::kZip;
    // Without records the ending does not count against the file: an empty one passes here and is
    // reported as a kEnding problem.
    if (file.records.Empty()) return Verdict::kBestsFile;
    if (ending != Ending::kEndMark && ending != Ending::kAfterEnd) return Verdict::kNotRecords;
    for (const BestResult& record : file.records)
        for (float time : {record.split1, record.split2, record.stageTime})
            if (FaultOf(time) != TimeFault::kNone) return Verdict::kNotRecords;
    return Verdict::kBestsFile;
}

}  // namespace

const char* FaultText(TimeFault fault) {
    switch (fault) {
    case TimeFault::kNotANumber: return "is not a number";
    case TimeFault::kInfinite: return "is infinite";
    case TimeFault::kNegative: return "is below 0";
    case TimeFault::kTooLarge: return "is too large to be a time";
    case TimeFault::kNone: break;
    }
    return "is a time";
}

bool Analyse(const BestsFile& file, const List<RallyEntry>& rallies, Analysis& analysis) {
    // The analysis keeps pointers to the file, its records and the rallies, so these must outlive
    // it unchanged. Its lists are appended to, not cleared, and must come in empty.
    analysis.file = &file;
    analysis.unknownRecords = 0;
    FindEnding(file.end, analysis);
    analysis.verdict = VerdictOn(file, analysis.ending);
    // True says that storage sufficed, not that the file is a personal-best file; callers must
    // look at the verdict.
    if (analysis.verdict != Verdict::kBestsFile) return true;
    const List<BestResult>& records = file.records;
    const bool ended = analysis.ending == Ending::kEndMark || analysis.ending == Ending::kNoEndMark;
    if (!ended && !analysis.problems.Append(Problem{Problem::kEnding, 0, 0, 0, 0, TimeFault::kNone})) return false;
    for (const RallyEntry& rally : rallies)
        if (!BestsOf(records, rally, analysis.rallies)) return false;
    return FindProblems(records, analysis);
}
