// The game object of the bench: it does next to nothing with each call but
// count it, and it lives in a translation unit of its own, so that the
// compiler cannot see through its slots. The plug-in's frames and the floor
// (the same calls replayed with prepared texts) both call it.
#pragma once

#include "plugin/GameInterface.h"

GameInterface& CountingGame();
long long CountedCalls();  // calls on any slot since the program started
