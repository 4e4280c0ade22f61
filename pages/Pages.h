// The plug-in's two pages, drawn whole on every call through GameCalls.
// Every text is built into fixed storage with TextBuilder: a row text of
// kRowTextSize characters, a time text of kTimeTextSize. Drawing allocates
// nothing and reads no file. With PageTexts, the texts built for one frame
// are kept for the next and rebuilt only when a value they show changed
// (KeptTexts.h); the calls made are the same either way.
#pragma once

#include "KeptTexts.h"

struct TrainingState;
class GameCalls;

constexpr int kRowTextSize = 256;

inline constexpr const char* kMenuTitle = "Quenmoor";

// Draws the rally list or the rally menu; sets rowCount and nothing else.
void DrawMenuPage(TrainingState& state, PageTexts& texts, GameCalls& game);

// Draws the last recorded result of the entered rally. Before any result, or
// when lastStage names no stage of it, draws the heading "Results" alone.
void DrawResultsPage(const TrainingState& state, PageTexts& texts, GameCalls& game);
