// The text colours of both pages: white for labels and times, red for a
// difference above 0, green for one of 0 or below.
#pragma once

template <class Game>
void SetWhite(Game& game) {
    game.SetTextColour(1.0f, 1.0f, 1.0f, 1.0f);
}

template <class Game>
void SetDifferenceColour(Game& game, bool slower) {
    if (slower)
        game.SetTextColour(1.0f, 0.0f, 0.0f, 1.0f);
    else
        game.SetTextColour(0.0f, 1.0f, 0.0f, 1.0f);
}
