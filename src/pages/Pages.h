// The plug-in's two pages, drawn whole on every call through GameCalls.
// Every text is built with TextBuilder into the fixed storage of PageTexts
// (a row text of kKeptRowText characters, a time text of kKeptTimeText),
// kept for the next frame and rebuilt only when a value it shows changed
// (KeptTexts.h); the calls made are those of a page drawn from scratch.
// Drawing allocates nothing and reads no file.
#pragma once

#include "KeptTexts.h"

struct TrainingState;
class GameCalls;

inline constexpr const char* kMenuTitle = "Quenmoor";

// Draws the rally list or the rally menu; sets rowCount and nothing else.
void DrawMenuPage(TrainingState& state, PageTexts& texts, GameCalls& game);

// Draws the last recorded result of the entered rally. Before any result, or
// when lastStage names no stage of it, draws the heading "Results" alone.
void DrawResultsPage(const TrainingState& state, PageTexts& texts, GameCalls& game);
