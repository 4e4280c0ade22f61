#include "MenuPage.h"

#include "ports/GameCalls.h"

void DrawMenuPage(TrainingState& state, PageTexts& texts, GameCalls& game) { DrawMenuPageFor(state, texts, game); }
