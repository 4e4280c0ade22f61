// The game object of the bench: it does next to nothing with each call but
// count it, and it lives in a translation unit of its own, so that the
// compiler cannot see through its slots. The plug-in's frames and the floor
// both call it.
//
// The floor: a frame's calls replayed with every text prepared, from fixed,
// aligned storage by a loop of its own (64-byte aligned, here), so that
// where the linker puts the bench's other code and data moves it as little
// as can be: replayed from the recorder's own records by a loop inlined in
// the bench, the same calls took twice as long, and from 240 to 330 ns for
// the menu frame from one build to the next. Holds up to 128 calls and 8 KB
// of text.
#pragma once

#include <vector>

#include "plugin/GameInterface.h"
#include "support/RecordingGame.h"

GameInterface& CountingGame();
long long CountedCalls();  // calls on any slot since the program started

// Copies a page's `calls` into the floor's storage; false if they do not fit.
bool SetFloor(const std::vector<GameCall>& calls);
// Makes the floor's calls on CountingGame().
void RunFloor();
