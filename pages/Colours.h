// Text colours shared by both pages: white for labels and times, red for a
// difference above 0, green for one of 0 or below.
#pragma once

#include "ports/GameCalls.h"

inline void SetWhite(GameCalls& game) { game.SetTextColour(1.0f, 1.0f, 1.0f, 1.0f); }

inline void SetDifferenceColour(GameCalls& game, double difference) {
    if (difference > 0.0)
        game.SetTextColour(1.0f, 0.0f, 0.0f, 1.0f);
    else
        game.SetTextColour(0.0f, 1.0f, 0.0f, 1.0f);
}
