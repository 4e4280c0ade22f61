#include "Analysis.h"

#include <cmath>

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

int FirstRecordOf(const List<BestResult>& records, int index) {
    for (int j = 0; j < index; ++j)
        if (records[j].stageId == records[index].stageId) return j;
    return index;
}

bool IsTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f; }

bool IsFinite(const BestResult& record) {
    return std::isfinite(record.split1) && std::isfinite(record.split2) && std::isfinite(record.stageTime);
}

RallyBests BestsOf(const BestsFile& file, const RallyEntry& rally) {
    RallyBests bests{};
    bests.stageCount = rally.stages.Count() < kMaxStages ? rally.stages.Count() : kMaxStages;
    bests.summed = true;
    for (int j = 0; j < bests.stageCount; ++j) {
        const BestResult* best = FindBestResult(file.records, rally.stages[j].stageId);
        bests.best[j] = best;
        bests.withBest += best != nullptr;
        if (best && IsTime(best->stageTime))
            bests.sum += best->stageTime;
        else
            bests.summed = false;
    }
    if (!bests.summed) bests.sum = 0.0f;
    return bests;
}
