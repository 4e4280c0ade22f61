// The menu page on any kind of game (Pages.h says why a template, and what
// it draws).
#pragma once

#include "Colours.h"
#include "Pages.h"
#include "run/TrainingState.h"
#include "text/TextBuilder.h"
#include "version/Version.h"

namespace menupage {

// Positions on the game's screen, y growing down.
constexpr float kListX = 73.0f;     // heading and rows of the rally list
constexpr float kMenuX = 35.0f;     // heading and rows of the rally menu
constexpr float kHeadingY = 49.0f;
constexpr float kRowStep = 21.0f;   // rows of both lists; also the highlight's height
constexpr float kFirstRowY = 91.0f;
constexpr float kHighlightAbove = 2.0f;  // the bar starts this far above its row
constexpr float kHighlightWidth = 280.0f;
constexpr float kTableTop = 250.0f;  // first stage row
constexpr float kTableStep = 17.0f;
constexpr float kTotalGap = 5.0f;    // the total row lies this much below the next stage row
constexpr float kNumberX = 20.0f;    // stage table: number and title, "Total"
constexpr float kTimeX = 140.0f;     // stage table: time and weather, the total
constexpr float kDifferenceX = 230.0f;  // stage table: personal best or difference, the sum

inline float RowY(int row) { return kFirstRowY + static_cast<float>(row) * kRowStep; }

template <class Game>
void DrawHighlight(Game& game, int cursor) {
    game.DrawHighlight(0.0f, RowY(cursor) - kHighlightAbove, kHighlightWidth, kRowStep);
}

template <class Game>
void DrawRallyList(TrainingState& state, Game& game) {
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kListX, kHeadingY, kMenuTitle);
    DrawHighlight(game, state.mainCursor);
    game.SelectMenuColour(3);
    const int count = static_cast<int>(state.rallies.size());
    for (int i = 0; i < count; ++i) game.DrawText(kListX, RowY(i), state.rallies[i].country);
    state.rowCount = count;
}

template <class Game>
void DrawRallyMenuRow(const TrainingState& state, const RallyEntry& rally, int row, Game& game,
                      char (&text)[kRowTextSize]) {
    const float y = RowY(row);
    TextBuilder builder(text);
    switch (row) {
    case kContinueRow:
        if (IsComplete(rally)) return game.DrawText(kMenuX, y, "Finish");
        builder.Add("Continue: ")
            .Add(rally.stages[state.stageCursor].title)
            .Add(" (")
            .Add(state.stageCursor + 1)
            .Add(" of ")
            .Add(static_cast<int>(rally.stages.size()))
            .Add(")");
        break;
    case kCarRow: builder.Add("Car: ").Add(state.cars[state.carIndex].title); break;
    case kWeatherRow: builder.Add("Weather: ").Add(WeatherName(state.weather)); break;
    case kTyreRow: builder.Add("Tyres: ").Add(TyreName(state.tyre)); break;
    case kSetupRow: {
        char label[kLabelSize];
        builder.Add("Setup: ").Add(SetupLabel(state.cars[state.carIndex], label));
        break;
    }
    case kResetRow: return game.DrawText(kMenuX, y, "Reset Times");
    default: builder.Add("Leave ").Add(rally.country); break;
    }
    game.DrawText(kMenuX, y, text);
}

// One row of the stage table; adds the stage's difference to `sum`.
template <class Game>
void DrawStageRow(const TrainingState& state, Game& game, const StageEntry& stage, int index, float y,
                  float& sum, char (&text)[kRowTextSize]) {
    SetWhite(game);
    game.DrawText(kNumberX, y, TextBuilder(text).Add(index + 1).Add(") ").Add(stage.title));
    TextBuilder time(text);
    if (DidNotFinish(stage))
        time.Add("DNF");
    else
        time.AddTime(stage.stageTime, false);
    game.DrawText(kTimeX, y, time.Add("  (").Add(WeatherName(stage.weatherUsed)).Add(")"));
    const BestResult* best = FindBestResult(state.bestResults, stage.stageId);
    if (!best) return;
    if (stage.stageTime == 0.0f) {  // no result yet, or did not finish: the personal best itself
        game.DrawText(kDifferenceX, y, TextBuilder(text).AddTime(best->stageTime, false));
        return;
    }
    const double difference = static_cast<double>(stage.stageTime) - static_cast<double>(best->stageTime);
    sum = static_cast<float>(static_cast<double>(sum) + difference);
    SetDifferenceColour(game, difference);
    game.DrawText(kDifferenceX, y, TextBuilder(text).AddTime(static_cast<float>(difference), true));
}

template <class Game>
void DrawRallyMenu(TrainingState& state, Game& game) {
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    char text[kRowTextSize];
    state.rowCount = kRallyMenuRows;
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kMenuX, kHeadingY, TextBuilder(text).Add("Rally ").Add(rally.country));
    DrawHighlight(game, state.rallyCursor);
    game.SelectMenuColour(3);
    for (int row = 0; row < kRallyMenuRows; ++row) DrawRallyMenuRow(state, rally, row, game, text);
    game.SelectMenuColour(3);
    game.SelectFont(0);

    float sum = 0.0f;
    float y = kTableTop;
    bool dnf = false;
    const int count = static_cast<int>(rally.stages.size());
    for (int j = 0; j < count; ++j, y += kTableStep) {
        const StageEntry& stage = rally.stages[j];
        dnf = dnf || DidNotFinish(stage);
        DrawStageRow(state, game, stage, j, y, sum, text);
    }

    y += kTotalGap;
    SetWhite(game);
    game.DrawText(kNumberX, y, "Total");
    if (dnf)
        game.DrawText(kTimeX, y, "DNF");
    else
        game.DrawText(kTimeX, y, TextBuilder(text).AddTime(rally.totalTime, false));
    SetDifferenceColour(game, sum);
    game.DrawText(kDifferenceX, y, TextBuilder(text).AddTime(sum, true));
}

}  // namespace menupage

template <class Game>
void DrawMenuPageOn(TrainingState& state, Game& game) {
    game.DrawPanel(300.0f, 0.0f, 300.0f, 480.0f);
    if (state.inRally)
        menupage::DrawRallyMenu(state, game);
    else
        menupage::DrawRallyList(state, game);
    game.SelectMenuColour(3);
    game.SelectFont(0);
    game.DrawText(10.0f, 450.0f, TOLLVANE_BANNER);
}
