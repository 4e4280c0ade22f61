/*
 * Turns the stage at lastStage of the current rally into a view that can be drawn without further
 * decisions. The kind is settled first, from no stage at all, through an unfinished one, to full
 * times, and fields that a kind does not need stay unset. Drawing therefore has to test kind, and
 * then withBest, before it reads the rows.
 */
#include "ResultsPage.h"

#include "text/Put.h"

namespace {

// A time and, with a personal best, its difference from it.
void PrepareRow(float time, const float* best, ResultsView::Row& row) {
    FormatTime(row.time, time, false);
    // Without a best, slower and difference stay unset; withBest is false then, so drawing skips
    // them.
    if (!best) return;
    const fbits::Difference difference = fbits::Differ(fbits::Of(time), fbits::Of(*best));
    row.slower = fbits::Above0(difference);
    PutDifference(row.difference, difference);
}

}  // namespace

void PrepareResultsView(const TrainingState& state, ResultsView& view) {
    const RallyEntry* rally = EnteredRally(state);
    const StageEntry* stage = nullptr;
    if (rally && state.lastStage >= 0 && state.lastStage < rally->stages.Count())
        stage = &rally->stages[state.lastStage];
    if (!stage) {
        view.kind = ResultsView::kHeadingAlone;
        view.heading = "Results";
        return;
    }
    PutName(PutLiteral(view.headingText, "Results "), stage->title);  // 8 + 16 bytes at most
    view.heading = view.headingText;
    if (DidNotFinish(*stage)) {
        view.kind = ResultsView::kDidNotFinish;
        return;
    }
    view.kind = ResultsView::kTimes;
    const BestResult* best = FindBestResult(state.bestResults, stage->stageId);
    view.withBest = best != nullptr;
    PrepareRow(stage->split1, best ? &best->split1 : nullptr, view.rows[0]);
    PrepareRow(stage->split2, best ? &best->split2 : nullptr, view.rows[1]);
    PrepareRow(stage->stageTime, best ? &best->stageTime : nullptr, view.rows[2]);
}
