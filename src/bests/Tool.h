// tollvane-bests: the personal bests of the game's results file, for
// players: rally by rally with each rally's sum, two files side by side, as
// comma-separated values, or record by record for bug reports. Reads files,
// never writes one. Everything it decides is here, on any System.
//
#pragma once

#include "System.h"

// The exit statuses, the only ones it gives.
constexpr int kExitNoProblems = 0;  // or the help or the version asked for
constexpr int kExitProblems = 1;    // a file has problems (they are listed)
constexpr int kExitNoReport = 2;    // no file could be read, a file is no personal-best
                                    // file, or the command line is wrong

int RunBests(int argc, char** argv, System& system);

// Whether to ask for Enter before the program ends: only where it has a
// console of its own, as after a double-click or a drop in Explorer (the
// console's only process), never where either stream goes elsewhere or a
// shell started it (the console has that shell's process too). There it
// offers the report as a page too: P writes it into the temporary folder
// and opens it in the browser (System::OpenPage).
inline bool WaitsForEnter(const ConsoleFacts& facts) {
    return facts.inputIsConsole && facts.outputIsConsole && facts.processes == 1;
}
