#include "ResultsPage.h"

#include "ports/GameCalls.h"

void DrawResultsPage(const TrainingState& state, GameCalls& game) { DrawResultsPageOn(state, game); }
