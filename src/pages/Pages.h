// The plug-in's two pages, drawn whole on every call. Each call derives
// every text, position and colour anew from the state: a text is built with
// TextBuilder into a row text of kRowTextSize characters on the stack,
// handed to the game, and overwritten by the next. The pages keep nothing
// between calls, allocate nothing and read no file; the menu page's one
// lasting effect is rowCount.
//
// The pages are templates on the kind of game they draw on (MenuPage.h,
// ResultsPage.h): GameCalls here, for the tests, and the game's own object
// in the plug-in, whose calls then go straight to the game's slots (through
// GameCalls each call would cost a second indirect call).
#pragma once

struct TrainingState;
class GameCalls;

inline constexpr const char* kMenuTitle = "Quenmoor";
constexpr int kRowTextSize = 256;  // 255 characters and the terminator

// The rally list or the rally menu; sets rowCount and nothing else.
void DrawMenuPage(TrainingState& state, GameCalls& game);

// The last recorded result of the entered rally. Before any result, or when
// lastStage names no stage of it, the heading "Results" alone.
void DrawResultsPage(const TrainingState& state, GameCalls& game);
