// The results page on any kind of game (Pages.h says why a template, and
// what it draws).
#pragma once

#include "Colours.h"
#include "Pages.h"
#include "run/TrainingState.h"
#include "text/TextBuilder.h"

namespace resultspage {

// Positions on the game's screen, y growing down.
constexpr float kHeadingX = 130.0f;
constexpr float kHeadingY = 49.0f;
constexpr float kLabelX = 130.0f;
constexpr float kTimeX = 230.0f;
constexpr float kDifferenceX = 310.0f;
constexpr float kSplit1Y = 125.0f;
constexpr float kSplit2Y = kSplit1Y + 21.0f;
constexpr float kStageTimeY = kSplit2Y + 21.0f + 5.0f;  // set off a little from the splits
constexpr float kDidNotFinishX = 200.0f;

// One row: label, time and, with a personal best, the difference from it.
template <class Game>
void DrawTimeRow(Game& game, float y, const char* label, float time, const float* best,
                 char (&text)[kRowTextSize]) {
    SetWhite(game);
    game.DrawText(kLabelX, y, label);
    game.DrawText(kTimeX, y, TextBuilder(text).AddTime(time, false));
    if (!best) return;
    const double difference = static_cast<double>(time) - static_cast<double>(*best);
    SetDifferenceColour(game, difference);
    game.DrawText(kDifferenceX, y, TextBuilder(text).AddTime(static_cast<float>(difference), true));
}

}  // namespace resultspage

template <class Game>
void DrawResultsPageOn(const TrainingState& state, Game& game) {
    using namespace resultspage;
    const RallyEntry* rally = EnteredRally(state);
    const StageEntry* stage = nullptr;
    if (rally && state.lastStage >= 0 && state.lastStage < static_cast<int>(rally->stages.size()))
        stage = &rally->stages[state.lastStage];

    char text[kRowTextSize];
    game.SelectMenuColour(4);
    game.SelectFont(1);
    if (stage)
        game.DrawText(kHeadingX, kHeadingY, TextBuilder(text).Add("Results ").Add(stage->title));
    else
        game.DrawText(kHeadingX, kHeadingY, "Results");
    game.SelectFont(0);
    game.SelectMenuColour(3);
    if (!stage) return;
    if (DidNotFinish(*stage)) {
        game.DrawText(kDidNotFinishX, kSplit1Y, "Did Not Finish");
        return;
    }
    const BestResult* best = FindBestResult(state.bestResults, stage->stageId);
    DrawTimeRow(game, kSplit1Y, "Check point 1", stage->split1, best ? &best->split1 : nullptr, text);
    DrawTimeRow(game, kSplit2Y, "Check point 2", stage->split2, best ? &best->split2 : nullptr, text);
    DrawTimeRow(game, kStageTimeY, "Stage time", stage->stageTime, best ? &best->stageTime : nullptr, text);
}
