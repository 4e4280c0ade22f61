// The text colours of both pages: white for labels and times, red for a
// difference above 0, green for one of 0 or below.
#pragma once

template <class Game>
void SetWhite(Game& game) {
    game.SetTextColour(1.0f, 1.0f, 1.0f, 1.0f);
}

// One call either way, its red and green channels chosen without a branch.
template <class Game>
__attribute__((always_inline)) inline void SetDifferenceColour(Game& game, bool slower) {
    game.SetTextColour(slower ? 1.0f : 0.0f, slower ? 0.0f : 1.0f, 0.0f, 1.0f);
}
