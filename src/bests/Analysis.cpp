#include "Analysis.h"

#include "bits/FloatBits.h"


EndingFacts EndingOf(const BestsFile& file) {
    const ReadingEnd& end = file.end;
    if (end.readFailed) return {Ending::kReadFailed, 0};
    if (end.lastGot == sizeof(BestResult)) {
        const int64_t after = end.size - end.position;
        return after > 0 ? EndingFacts{Ending::kAfterEnd, after} : EndingFacts{Ending::kEndMark, 0};
    }
    if (end.lastGot > 0) return {Ending::kPartial, end.lastGot};
    if (end.size < kResultsHeaderSize) return {Ending::kShort, end.size};
    return {Ending::kNoEndMark, 0};
}

bool NotABestsFile(const BestsFile& file) {
    const Ending ending = EndingOf(file).ending;
    if (file.records.Empty() || ending == Ending::kEndMark || ending == Ending::kAfterEnd) return false;
    for (const BestResult& record : file.records)
        if (StageTitle(record.stageId)) return false;
    return true;
}

int FirstRecordOf(const List<BestResult>& records, int index) {
    for (int j = 0; j < index; ++j)
        if (records[j].stageId == records[index].stageId) return j;
    return index;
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

bool IsTime(float seconds) { return FaultOf(seconds) == TimeFault::kNone && fbits::Above0(fbits::Of(seconds)); }

RallyBests BestsOf(const BestsFile& file, const RallyEntry& rally) {
    RallyBests bests{};
    bests.stageCount = TableStages(rally);
    bests.summed = true;
    for (int j = 0; j < bests.stageCount; ++j) {
        const BestResult* best = FindBestResult(file.records, rally.stages[j].stageId);
        bests.best[j] = best;
        bests.withBest += best != nullptr;
        if (best && IsTime(best->stageTime))
            fbits::Store(bests.sum, fbits::Add(fbits::Of(bests.sum), fbits::Of(best->stageTime)));
        else
            bests.summed = false;
    }
    if (!bests.summed) fbits::Store(bests.sum, 0);
    return bests;
}
