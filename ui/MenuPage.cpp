/*
 * Draws the menu page: a panel, then either the list of rallies or, once a rally is entered, its
 * menu rows, stage table and totals, and last a banner. Both branches store their row count in the
 * state while drawing, so the count belongs to the page drawn last. Texts are composed in stack
 * buffers that are reused from row to row, so each one must be drawn before the next is composed.
 */
#include "Colours.h"
#include "FormatTime.h"
#include "Pages.h"
#include "Text.h"
#include "run/GameCalls.h"
#include "run/TrainingState.h"

const char* const kMenuTitle = "Quenmoor";

namespace {

constexpr float kListX = 73.0f;
constexpr float kMenuX = 35.0f;
constexpr float kHeadingY = 49.0f;
constexpr float kTableTop = 250.0f;
constexpr float kTableStep = 17.0f;
constexpr float kTotalGap = 5.0f;

// Rows are 21 apart and the highlight starts 2 above its text: row 0 is at 91, its highlight at
// 89.
float RowY(int row) { return static_cast<float>((row + 1) * 21 + 70); }
float HighlightY(int cursor) { return static_cast<float>((cursor + 1) * 21 + 68); }

// Selects its own colour and font, since the page drawn before it may leave others in force.
void DrawBanner(GameCalls& game) {
    game.SelectMenuColour(3);
    game.SelectFont(0);
    game.DrawText(10.0f, 450.0f, "Tollvane plugin v0.2 by quillfen");
}

void DrawRallyList(TrainingState& state, GameCalls& game) {
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kListX, kHeadingY, kMenuTitle);
    game.DrawHighlight(0.0f, HighlightY(state.mainCursor), 280.0f, 21.0f);
    game.SelectMenuColour(3);
    const int count = static_cast<int>(state.rallies.size());
    for (int i = 0; i < count; ++i) game.DrawText(kListX, RowY(i), state.rallies[i].country);
    state.rowCount = count;
}

// The result is a constant or lies in `text`, so it holds until that buffer is next written. While
// the rally is incomplete, stageCursor must index one of its stages; a cursor of 2 among five
// stages reads "(3 of 5)".
const char* RallyMenuRowText(const TrainingState& state, const RallyEntry& rally, int row,
                             char (&text)[kRowTextSize]) {
    switch (row) {
    case 0:
        if (IsComplete(rally)) return "Finish";
        return Compose(text, sizeof text, "Continue: %s (%i of %i)",
                       rally.stages[state.stageCursor].title, state.stageCursor + 1,
                       static_cast<int>(rally.stages.size()));
    case 1: return Compose(text, sizeof text, "Car: %s", state.cars[state.carIndex].title);
    case 2: return Compose(text, sizeof text, "Weather: %s", WeatherName(state.weather));
    case 3: return Compose(text, sizeof text, "Tyres: %s", TyreName(state.tyre));
    case 4: {
        char label[kLabelSize];
        return Compose(text, sizeof text, "Setup: %s",
                       SetupLabel(state.cars[state.carIndex], label));
    }
    case 5: return "Reset Times";
    default: return Compose(text, sizeof text, "Leave %s", rally.country);
    }
}

// One row of the stage table; adds the stage's difference to `sum`.
void DrawStageRow(const TrainingState& state, GameCalls& game, const StageEntry& stage, int index,
                  float y, float& sum, char (&text)[kRowTextSize]) {
    char time[kTimeTextSize];
    // The row before may have left its difference colour selected.
    SetWhite(game);
    game.DrawText(20.0f, y, Compose(text, sizeof text, "%i) %s", index + 1, stage.title));
    const char* timeText = DidNotFinish(stage) ? "DNF" : FormatTime(time, stage.stageTime, false);
    game.DrawText(140.0f, y,
                  Compose(text, sizeof text, "%s  (%s)", timeText, WeatherName(stage.weatherUsed)));
    const BestResult* best = FindBestResult(state.bestResults, stage.stageId);
    // Without a best result the last column stays empty and the sum is unchanged.
    if (!best) return;
    // A stage time of exactly zero shows the best time itself, unsigned, and adds nothing to the
    // sum.
    if (stage.stageTime == 0.0f) {
        FormatTime(time, best->stageTime, false);
    } else {
        // Stage time less best time, so a slower run is positive: 61500 against 60000 gives 1500.
        const double difference =
            static_cast<double>(stage.stageTime) - static_cast<double>(best->stageTime);
        sum = static_cast<float>(static_cast<double>(sum) + difference);
        SetDifferenceColour(game, difference);
        FormatTime(time, static_cast<float>(difference), true);
    }
    game.DrawText(230.0f, y, CopyText(text, sizeof text, time));
}

void DrawRallyMenu(TrainingState& state, GameCalls& game) {
    // rallyIndex must name an entry of rallies whenever inRally is set.
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    char text[kRowTextSize];
    state.rowCount = kRallyMenuRows;
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kMenuX, kHeadingY, Compose(text, sizeof text, "Rally %s", rally.country));
    game.DrawHighlight(0.0f, HighlightY(state.rallyCursor), 280.0f, 21.0f);
    game.SelectMenuColour(3);
    for (int row = 0; row < kRallyMenuRows; ++row)
        game.DrawText(kMenuX, RowY(row), RallyMenuRowText(state, rally, row, text));
    game.SelectMenuColour(3);
    game.SelectFont(0);

    // Gathers just the stages with a best result and a non-zero time, so it can differ from the
    // total time less all the bests.
    float sum = 0.0f;
    float y = kTableTop;
    bool dnf = false;
    const int count = static_cast<int>(rally.stages.size());
    for (int j = 0; j < count; ++j, y += kTableStep) {
        const StageEntry& stage = rally.stages[j];
        // One unfinished stage makes the total DNF, and later stages cannot clear it.
        dnf = dnf || DidNotFinish(stage);
        DrawStageRow(state, game, stage, j, y, sum, text);
    }

    // y already stands one step below the last stage: after three stages it is 301, and the gap
    // makes it 306.
    y += kTotalGap;
    char time[kTimeTextSize];
    SetWhite(game);
    game.DrawText(20.0f, y, "Total");
    game.DrawText(140.0f, y, dnf ? "DNF" : FormatTime(time, rally.totalTime, false));
    SetDifferenceColour(game, sum);
    game.DrawText(230.0f, y, FormatTime(time, sum, true));
}

}  // namespace

void DrawMenuPage(TrainingState& state, GameCalls& game) {
    game.DrawPanel(300.0f, 0.0f, 300.0f, 480.0f);
    if (state.inRally)
        DrawRallyMenu(state, game);
    else
        DrawRallyList(state, game);
    DrawBanner(game);
}
