#include "Analysis.h"

#include "bits/FloatBits.h"

namespace {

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

TimeFault FaultOf(float seconds) {
    const uint32_t bits = fbits::Of(seconds);
    if (fbits::IsNaN(bits)) return TimeFault::kNotANumber;
    if (!fbits::IsFinite(bits)) return TimeFault::kInfinite;
    if (fbits::Below0(bits)) return TimeFault::kNegative;
    fbits::TimeFields fields;
    if (fbits::Above0(bits) && !fbits::SplitTime(bits, fields)) return TimeFault::kTooLarge;
    return TimeFault::kNone;
}

bool BestsOf(const List<BestResult>& records, const RallyEntry& rally, List<RallyBests>& all) {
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
            bests.timed[j] = bests.faults[j][2] == TimeFault::kNone && fbits::Above0(fbits::Of(best->stageTime));
        }
        if (bests.timed[j])
            fbits::Store(bests.sum, fbits::Add(fbits::Of(bests.sum), fbits::Of(best->stageTime)));
        else
            bests.summed = false;
    }
    if (!bests.summed) fbits::Store(bests.sum, 0);
    bests.sumTimed = bests.summed && FaultOf(bests.sum) == TimeFault::kNone;
    return all.Append(bests);
}

// Whether record `index` is the first of its stage, the one the plug-in uses.
bool IsFirstOfStage(const List<BestResult>& records, int index) {
    for (int j = 0; j < index; ++j)
        if (records[j].stageId == records[index].stageId) return false;
    return true;
}

// Each stage's problems, at its first record, in file order.
bool FindProblems(const List<BestResult>& records, List<Problem>& problems) {
    for (int i = 0; i < records.Count(); ++i) {
        if (!IsFirstOfStage(records, i)) continue;
        const BestResult& r = records[i];
        int count = 1;
        for (int j = i + 1; j < records.Count(); ++j) count += records[j].stageId == r.stageId;
        if (!StageTitle(r.stageId)) {
            if (!problems.Append(Problem{Problem::kUnknownStage, i, count, 0, TimeFault::kNone})) return false;
            continue;
        }
        if (count > 1 && !problems.Append(Problem{Problem::kTwice, i, count, 0, TimeFault::kNone})) return false;
        const float times[3] = {r.split1, r.split2, r.stageTime};
        for (int k = 0; k < 3; ++k) {
            const TimeFault fault = FaultOf(times[k]);
            if (fault != TimeFault::kNone && !problems.Append(Problem{Problem::kTimeFault, i, count, k, fault}))
                return false;
        }
    }
    return true;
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
    analysis.file = &file;
    FindEnding(file.end, analysis);
    const List<BestResult>& records = file.records;
    analysis.notABestsFile =
        !records.Empty() && analysis.ending != Ending::kEndMark && analysis.ending != Ending::kAfterEnd;
    for (const BestResult& record : records)
        if (StageTitle(record.stageId)) analysis.notABestsFile = false;
    const bool ended = analysis.ending == Ending::kEndMark || analysis.ending == Ending::kNoEndMark;
    if (!ended && !analysis.problems.Append(Problem{Problem::kEnding, 0, 0, 0, TimeFault::kNone})) return false;
    for (const RallyEntry& rally : rallies)
        if (!BestsOf(records, rally, analysis.rallies)) return false;
    return FindProblems(records, analysis.problems);
}
