// The plug-in's two pages, drawn whole on every call through GameCalls.
// Every text is composed into a fixed row text of kRowTextSize characters and
// a time text of kTimeTextSize; drawing allocates nothing and reads no file.
#pragma once

struct TrainingState;
class GameCalls;

constexpr int kRowTextSize = 256;

extern const char* const kMenuTitle;  // "Quenmoor"

// Draws the rally list or the rally menu; sets rowCount and nothing else.
void DrawMenuPage(TrainingState& state, GameCalls& game);

// Draws the last recorded result of the entered rally. Before any result, or
// when lastStage names no stage of it, draws the heading "Results" alone.
void DrawResultsPage(const TrainingState& state, GameCalls& game);
