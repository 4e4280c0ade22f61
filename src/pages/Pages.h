// The plug-in's two pages, drawn whole on every call, in two steps. Prepare
// derives from the state everything a frame shows that takes arithmetic:
// every composed text (with TextBuilder, into the fixed texts of a view on
// the stack, at most 255 characters each) and every choice of colour and of
// what to draw. Draw then makes the frame's calls on the game from the view
// and the state, with no arithmetic that a floating-point state could change
// (positions are small whole numbers). So the plug-in prepares in its own
// floating-point state and draws in the game's, with two switches a frame
// (plugin/FloatState.h).
//
// The pages keep nothing between calls, allocate nothing and read no file.
// The menu page's one lasting effect is rowCount. Draw is a template on the
// game it draws on: GameCalls in tests, and in the plug-in the game's own
// object, whose slots it then calls directly (through GameCalls each call
// would cost a second indirect call).
#pragma once

struct TrainingState;
class GameCalls;

inline constexpr const char* kMenuTitle = "Quenmoor";
constexpr int kRowTextSize = 256;  // a composed text: 255 characters and the terminator

// The rally list or the rally menu; sets rowCount and nothing else.
void DrawMenuPage(TrainingState& state, GameCalls& game);

// The last recorded result of the entered rally. Before any result, or when
// lastStage names no stage of it, the heading "Results" alone.
void DrawResultsPage(const TrainingState& state, GameCalls& game);
