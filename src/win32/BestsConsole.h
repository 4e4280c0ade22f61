// The console of tollvane-bests on Windows, for its entry point and its
// System alike: what the console is, and the question before it closes.
// Built for the Pentium with the entry point (BestsEntry.cpp), which uses
// both before the processor is known to have SSE2.
#pragma once

#include "bests/System.h"

// Whether each stream is a console, and how many processes it has.
ConsoleFacts ReadConsoleFacts();
// "Press Enter to close this window." on standard output, then waits for
// the end of a line or of the input.
void AskForEnter();
