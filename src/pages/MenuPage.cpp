#include "MenuPage.h"

#include "ports/GameCalls.h"

void DrawMenuPage(TrainingState& state, GameCalls& game) { DrawMenuPageOn(state, game); }
