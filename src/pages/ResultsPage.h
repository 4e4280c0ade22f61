// The results page in its two steps (Pages.h): PrepareResultsView, a plain
// function of the state, and DrawResultsView, the calls on any kind of game.
#pragma once

#include "Colours.h"
#include "Pages.h"
#include "run/TrainingState.h"
#include "text/FormatTime.h"

// What a frame of the results page shows.
struct ResultsView {
    enum Kind { kHeadingAlone, kDidNotFinish, kTimes } kind;
    bool withBest;  // a personal best, so a third column
    const char* heading;
    struct Row {
        bool slower;
        char time[kMinTimeBuffer];
        char difference[kMinTimeBuffer];
    } rows[3];  // the two check points and the stage time
    char headingText[kRowTextSize];
};

void PrepareResultsView(const TrainingState& state, ResultsView& view);

namespace resultspage {

// Positions on the game's screen, y growing down.
constexpr float kHeadingX = 130.0f;
constexpr float kHeadingY = 49.0f;
constexpr float kLabelX = 130.0f;
constexpr float kTimeX = 230.0f;
constexpr float kDifferenceX = 310.0f;
constexpr float kDidNotFinishX = 200.0f;
constexpr float kRowY[3] = {125.0f, 146.0f, 172.0f};  // the stage time set off a little from the splits
constexpr const char* kLabels[3] = {"Check point 1", "Check point 2", "Stage time"};

}  // namespace resultspage

template <class Game>
void DrawResultsView(const ResultsView& view, Game& game) {
    using namespace resultspage;
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kHeadingX, kHeadingY, view.heading);
    game.SelectFont(0);
    game.SelectMenuColour(3);
    if (view.kind == ResultsView::kHeadingAlone) return;
    if (view.kind == ResultsView::kDidNotFinish) return game.DrawText(kDidNotFinishX, kRowY[0], "Did Not Finish");
    for (int k = 0; k < 3; ++k) {
        const ResultsView::Row& row = view.rows[k];
        SetWhite(game);
        game.DrawText(kLabelX, kRowY[k], kLabels[k]);
        game.DrawText(kTimeX, kRowY[k], row.time);
        if (!view.withBest) continue;
        SetDifferenceColour(game, row.slower);
        game.DrawText(kDifferenceX, kRowY[k], row.difference);
    }
}
