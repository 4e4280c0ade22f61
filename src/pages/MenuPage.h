// The menu page in its two steps (Pages.h): PrepareMenuView, a plain
// function of the state, and DrawMenuView, the calls on any kind of game.
// The stage table shows the first kMaxStages stages of a rally, all of the
// catalogue's.
#pragma once

#include <stdint.h>

#include "Colours.h"
#include "Pages.h"
#include "run/TrainingState.h"
#include "text/FormatTime.h"

// What a frame of the rally menu shows beyond the state's constants. A row
// or a text is a constant of the module or one of the view's own texts.
struct MenuView {
    const char* heading;
    const char* rows[kRallyMenuRows];
    struct Stage {
        const char* numberAndTitle;
        const char* timeAndWeather;
        enum Third : uint8_t { kNone, kBest, kSlower, kNotSlower } third;  // the third column
        char thirdText[kMinTimeBuffer];
        char texts[2][kRowTextSize];
    } stages[kMaxStages];
    int stageCount;
    const char* total;
    bool sumSlower;
    char sum[kMinTimeBuffer];
    char totalText[kMinTimeBuffer];
    char texts[kRallyMenuRows + 1][kRowTextSize];  // the heading's and the rows'
};

// Sets rowCount and, in the rally menu, fills `view`.
void PrepareMenuView(TrainingState& state, MenuView& view);

namespace menupage {

// Positions on the game's screen, y growing down. Those computed from a row
// are whole numbers (Pages.h).
constexpr float kListX = 73.0f;     // heading and rows of the rally list
constexpr float kMenuX = 35.0f;     // heading and rows of the rally menu
constexpr float kHeadingY = 49.0f;
constexpr int kRowStep = 21;        // rows of both lists; also the highlight's height
constexpr int kFirstRowY = 91;
constexpr int kHighlightAbove = 2;  // the bar starts this far above its row
constexpr float kHighlightWidth = 280.0f;
constexpr int kTableTop = 250;      // first stage row
constexpr int kTableStep = 17;
constexpr int kTotalGap = 5;        // the total row lies this much below the next stage row
constexpr float kNumberX = 20.0f;   // stage table: number and title, "Total"
constexpr float kTimeX = 140.0f;    // stage table: time and weather, the total
constexpr float kDifferenceX = 230.0f;  // stage table: personal best or difference, the sum

inline int RowY(int row) { return kFirstRowY + row * kRowStep; }

// The positions a frame draws at, made from the whole numbers when the
// module is compiled: a row's, a stage row's, and the total row's below a
// table of that many stages. Rows beyond them (a rally list longer than
// the rally menu) are made as they are drawn (Position).
template <int N>
struct Positions {
    float at[N];
};
template <int N>
constexpr Positions<N> PositionsFrom(int first, int step) {
    Positions<N> positions{};
    for (int i = 0; i < N; ++i) positions.at[i] = static_cast<float>(first + i * step);
    return positions;
}
constexpr Positions<kRallyMenuRows> kRowYs = PositionsFrom<kRallyMenuRows>(kFirstRowY, kRowStep);
constexpr Positions<kMaxStages> kStageYs = PositionsFrom<kMaxStages>(kTableTop, kTableStep);
constexpr Positions<kMaxStages + 1> kTotalYs = PositionsFrom<kMaxStages + 1>(kTableTop + kTotalGap, kTableStep);

template <class Game>
void DrawHighlight(Game& game, int cursor) {
    game.DrawHighlight(0.0f, Position(RowY(cursor) - kHighlightAbove).value, kHighlightWidth,
                       static_cast<float>(kRowStep));
}

template <class Game>
void DrawRallyList(const TrainingState& state, Game& game) {
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kListX, kHeadingY, kMenuTitle);
    DrawHighlight(game, state.mainCursor);
    game.SelectMenuColour(3);
    const int count = state.rallies.Count();
    for (int i = 0; i < count; ++i)
        game.DrawText(kListX, i < kRallyMenuRows ? kRowYs.at[i] : Position(RowY(i)).value, state.rallies[i].country);
}

template <class Game>
void DrawRallyMenu(const TrainingState& state, const MenuView& view, Game& game) {
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(kMenuX, kHeadingY, view.heading);
    DrawHighlight(game, state.rallyCursor);
    game.SelectMenuColour(3);
    for (int row = 0; row < kRallyMenuRows; ++row) game.DrawText(kMenuX, kRowYs.at[row], view.rows[row]);
    // The stage table selects its own menu colour and font, though colour 3
    // is still in force: the game has always been sent this sequence (the
    // end-to-end logs hold it), so the repeat is a call to keep, not a waste.
    game.SelectMenuColour(3);
    game.SelectFont(0);
    for (int j = 0; j < view.stageCount; ++j) {
        const MenuView::Stage& stage = view.stages[j];
        const float at = kStageYs.at[j];
        SetWhite(game);
        game.DrawText(kNumberX, at, stage.numberAndTitle);
        game.DrawText(kTimeX, at, stage.timeAndWeather);
        if (stage.third == MenuView::Stage::kNone) continue;
        if (stage.third != MenuView::Stage::kBest) SetDifferenceColour(game, stage.third == MenuView::Stage::kSlower);
        game.DrawText(kDifferenceX, at, stage.thirdText);
    }
    const float at = kTotalYs.at[view.stageCount];
    SetWhite(game);
    game.DrawText(kNumberX, at, "Total");
    game.DrawText(kTimeX, at, view.total);
    SetDifferenceColour(game, view.sumSlower);
    game.DrawText(kDifferenceX, at, view.sum);
}

}  // namespace menupage

// The calls of the frame that `view`, prepared from `state`, shows.
template <class Game>
void DrawMenuView(const TrainingState& state, const MenuView& view, Game& game) {
    game.DrawPanel(300.0f, 0.0f, 300.0f, 480.0f);
    if (state.inRally)
        menupage::DrawRallyMenu(state, view, game);
    else
        menupage::DrawRallyList(state, game);
    game.SelectMenuColour(3);
    game.SelectFont(0);
    game.DrawText(10.0f, 450.0f, kBanner);
}
