// The menu page, for any kind of game calls: GameCalls (the tests', through
// Pages.h) or the plug-in's forwarder to the game's own object, whose calls
// then go straight to the game's slots. Pages.h says what it draws.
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
void DrawBanner(Game& game) {
    game.SelectMenuColour(3);
    game.SelectFont(0);
    game.DrawText(10.0f, 450.0f, TOLLVANE_BANNER);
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

// The text of each row of the rally menu; the keys are those of KeptTexts.h.
inline const char* RallyMenuRowText(const TrainingState& state, const RallyEntry& rally, RallyMenuRow row,
                                    MenuTexts& texts) {
    switch (row) {
    case kContinueRow: {
        if (IsComplete(rally)) return "Finish";
        const char* title = rally.stages[state.stageCursor].title;
        const int number = state.stageCursor + 1;
        const int count = static_cast<int>(rally.stages.size());
        return texts.continueRow.Get({KeyOf(title), KeyOf(number), KeyOf(count)}, [&](TextBuilder& text) {
            text.Add("Continue: ").Add(title).Add(" (").Add(number).Add(" of ").Add(count).Add(")");
        });
    }
    case kCarRow: {
        const char* title = state.cars[state.carIndex].title;
        return texts.carRow.Get({KeyOf(title)}, [&](TextBuilder& text) { text.Add("Car: ").Add(title); });
    }
    case kWeatherRow:
        return texts.weatherRow.Get({KeyOf(state.weather)}, [&](TextBuilder& text) {
            text.Add("Weather: ").Add(WeatherName(state.weather));
        });
    case kTyreRow:
        return texts.tyreRow.Get({KeyOf(state.tyre)},
                                 [&](TextBuilder& text) { text.Add("Tyres: ").Add(TyreName(state.tyre)); });
    case kSetupRow: {
        const CarEntry& car = state.cars[state.carIndex];
        const char* name = car.setupChoice < 0 ? nullptr : car.setupFiles[car.setupChoice].c_str();
        return texts.setupRow.Get(name, [&](TextBuilder& text) {
            char label[kLabelSize];
            text.Add("Setup: ").Add(SetupLabel(car, label));
        });
    }
    case kResetRow: return "Reset Times";
    case kLeaveRow:
    case kRallyMenuRows: break;
    }
    return texts.leaveRow.Get({KeyOf(rally.country)},
                              [&](TextBuilder& text) { text.Add("Leave ").Add(rally.country); });
}

// One row of the stage table; adds the stage's difference to `sum`.
template <class Game>
void DrawStageRow(const TrainingState& state, Game& game, const StageEntry& stage, int index,
                  float y, float& sum, MenuTexts::StageRow& texts) {
    SetWhite(game);
    game.DrawText(kNumberX, y, texts.numberAndTitle.Get({KeyOf(index), KeyOf(stage.title)}, [&](TextBuilder& text) {
        text.Add(index + 1).Add(") ").Add(stage.title);
    }));
    const bool dnf = DidNotFinish(stage);
    game.DrawText(kTimeX, y,
                  texts.timeAndWeather.Get({KeyOf(dnf), dnf ? 0 : KeyOf(stage.stageTime), KeyOf(stage.weatherUsed)},
                                           [&](TextBuilder& text) {
                                               if (dnf)
                                                   text.Add("DNF");
                                               else
                                                   text.AddTime(stage.stageTime, false);
                                               text.Add("  (").Add(WeatherName(stage.weatherUsed)).Add(")");
                                           }));
    const BestResult* best = FindBestResult(state.bestResults, stage.stageId);
    if (!best) return;
    bool showSign = false;
    float shown = best->stageTime;  // no result yet, or did not finish: the personal best itself
    if (stage.stageTime != 0.0f) {
        const double difference = static_cast<double>(stage.stageTime) - static_cast<double>(best->stageTime);
        sum = static_cast<float>(static_cast<double>(sum) + difference);
        SetDifferenceColour(game, difference);
        shown = static_cast<float>(difference);
        showSign = true;
    }
    game.DrawText(kDifferenceX, y, texts.third.Get({KeyOf(showSign), KeyOf(shown)}, [&](TextBuilder& text) {
        text.AddTime(shown, showSign);
    }));
}

template <class Game>
void DrawRallyMenu(TrainingState& state, MenuTexts& texts, Game& game) {
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    state.rowCount = kRallyMenuRows;
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kMenuX, kHeadingY, texts.heading.Get({KeyOf(rally.country)}, [&](TextBuilder& text) {
        text.Add("Rally ").Add(rally.country);
    }));
    DrawHighlight(game, state.rallyCursor);
    game.SelectMenuColour(3);
    for (int row = 0; row < kRallyMenuRows; ++row)
        game.DrawText(kMenuX, RowY(row), RallyMenuRowText(state, rally, static_cast<RallyMenuRow>(row), texts));
    game.SelectMenuColour(3);
    game.SelectFont(0);

    float sum = 0.0f;
    float y = kTableTop;
    bool dnf = false;
    const int count = static_cast<int>(rally.stages.size());
    for (int j = 0; j < count; ++j, y += kTableStep) {
        const StageEntry& stage = rally.stages[j];
        dnf = dnf || DidNotFinish(stage);
        MenuTexts::StageRow& row = j < kKeptStages ? texts.stages[j] : texts.scratch;
        if (j >= kKeptStages) row.Clear();
        DrawStageRow(state, game, stage, j, y, sum, row);
    }

    y += kTotalGap;
    SetWhite(game);
    game.DrawText(kNumberX, y, "Total");
    game.DrawText(kTimeX, y,
                  dnf ? "DNF"
                      : texts.total.Get({KeyOf(rally.totalTime)},
                                        [&](TextBuilder& text) { text.AddTime(rally.totalTime, false); }));
    SetDifferenceColour(game, sum);
    game.DrawText(kDifferenceX, y, texts.sum.Get({KeyOf(sum)}, [&](TextBuilder& text) { text.AddTime(sum, true); }));
}

}  // namespace menupage

template <class Game>
void DrawMenuPageFor(TrainingState& state, PageTexts& texts, Game& game) {
    game.DrawPanel(300.0f, 0.0f, 300.0f, 480.0f);
    if (state.inRally)
        menupage::DrawRallyMenu(state, texts.menu, game);
    else
        menupage::DrawRallyList(state, game);
    menupage::DrawBanner(game);
}
