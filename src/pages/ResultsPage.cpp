#include "ResultsPage.h"

#include "ports/GameCalls.h"

void DrawResultsPage(const TrainingState& state, PageTexts& texts, GameCalls& game) {
    DrawResultsPageFor(state, texts, game);
}
