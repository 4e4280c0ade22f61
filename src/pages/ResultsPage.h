// The results page, for any kind of game calls (see MenuPage.h). Pages.h
// says what it draws.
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
                 ResultsTexts::Row& texts) {
    SetWhite(game);
    game.DrawText(kLabelX, y, label);
    game.DrawText(kTimeX, y, texts.time.Get({KeyOf(time)}, [&](TextBuilder& text) { text.AddTime(time, false); }));
    if (!best) return;
    const double difference = static_cast<double>(time) - static_cast<double>(*best);
    SetDifferenceColour(game, difference);
    const float shown = static_cast<float>(difference);
    game.DrawText(kDifferenceX, y,
                  texts.difference.Get({KeyOf(shown)}, [&](TextBuilder& text) { text.AddTime(shown, true); }));
}

}  // namespace resultspage

template <class Game>
void DrawResultsPageFor(const TrainingState& state, PageTexts& pageTexts, Game& game) {
    ResultsTexts& texts = pageTexts.results;
    const RallyEntry* rally = EnteredRally(state);
    const StageEntry* stage = nullptr;
    if (rally && state.lastStage >= 0 && state.lastStage < static_cast<int>(rally->stages.size()))
        stage = &rally->stages[state.lastStage];

    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(resultspage::kHeadingX, resultspage::kHeadingY,
                  stage ? texts.heading.Get({KeyOf(stage->title)},
                                            [&](TextBuilder& text) { text.Add("Results ").Add(stage->title); })
                        : "Results");
    game.SelectFont(0);
    game.SelectMenuColour(3);
    if (!stage) return;
    if (DidNotFinish(*stage)) {
        game.DrawText(resultspage::kDidNotFinishX, resultspage::kSplit1Y, "Did Not Finish");
        return;
    }
    const BestResult* best = FindBestResult(state.bestResults, stage->stageId);
    using namespace resultspage;
    DrawTimeRow(game, kSplit1Y, "Check point 1", stage->split1, best ? &best->split1 : nullptr, texts.rows[0]);
    DrawTimeRow(game, kSplit2Y, "Check point 2", stage->split2, best ? &best->split2 : nullptr, texts.rows[1]);
    DrawTimeRow(game, kStageTimeY, "Stage time", stage->stageTime, best ? &best->stageTime : nullptr, texts.rows[2]);
}
