// Reading and running a script of host actions, one per line ('#' starts a
// comment; NAME names a plug-in object):
//   create NAME                 the factory; the object gets its own game object
//   destroy NAME                delete NAME (slot 0, flags 1)
//   title NAME                  slot 1; distinct title pointers are numbered
//   menu NAME                   slot 2, DrawMenuPage
//   results NAME                slot 3, DrawResultsPage
//   input NAME [key=N] [up] [down] [left] [right] [select]   slot 4
//   result NAME S1 S2 T [X]     slot 7; times are decimal, inf, -inf, nan or 0xBITS
//   eventA NAME A | eventB NAME A B C | eventC NAME A B C    slots 5, 6, 8
//   random NAME SEED COUNT      COUNT random calls of slots 2, 3, 4 and 7, checked
//   tempdir                     a new empty folder, made current, removed at exit
//   cd PATH | mkdir PATH | touch PATH
//   bestfile PATH ID S1 S2 T [ID S1 S2 T ...]   a results file ending in an end record
//   allocation-sweep            construction failing at each of its allocations in
//                               turn, through the plug-in's own import table
//   unload-cycles COUNT         load, create, both pages, destroy, unload; no TLS slot
//                               lost, committed memory growing 1 KB a cycle at most
//   expect ... end              the previous action's calls, one per line, exactly
//   expect-line TEXT            one of the previous action's calls
//   echo TEXT
// Integers are decimal or 0x hexadecimal; a line holds at most 1022
// characters; an expect block must end with "end".
// Every action is printed as "> action", and each call the plug-in makes on
// the game during it as an indented line. Owns the plug-in objects by name.
#pragma once

#include <stdio.h>

#include "Abi.h"

namespace script {

// Runs every line of `file` on plug-ins made by `create`, which `module`
// (loaded from `path`) exports.
void Run(FILE* file, const char* path, CreatePluginFunction create, void* module);
// Destroys the objects a script left alive, as the game does when it quits.
void DestroyAll();

}  // namespace script
