// The car setup files saved in the game's "SavedGames" folder, listed once per
// car slot through the platform's folder search, and the label and path of a
// car's chosen setup.
//
// Limits: a name is kept only when "SavedGames\" plus the name fits a MAX_PATH
// path with its terminator (248 characters at most); longer names are skipped
// at the scan, never cut, since a cut path would name another file. So every
// label fits after "Setup: " in a 256-character row text.
#pragma once

#include "Catalogue.h"
#include "memory/Names.h"

class FolderSearch;

struct CarEntry {
    const char* title = nullptr;  // borrowed constant text
    int setupChoice = -1;         // -1: the game's default setup; else index into setupFiles
    Names setupFiles;             // bare names, in the order the search gave them
};

constexpr int kPathSize = 260;        // MAX_PATH, with the terminator
constexpr int kLabelSize = 256;       // working copy of a name, with the terminator
constexpr int kMaxSetupName = kPathSize - 1 - 11;  // after "SavedGames\"

// Fills every slot: title, setupChoice -1 and the names the folder search
// returns for the slot's pattern. False when a name found no storage; the
// search is closed then too.
bool ScanCarSetups(CarEntry (&cars)[kCarSlots], FolderSearch& search);

// "Default" while no setup is chosen; otherwise the chosen name between its
// first '_' and its last '.', written into `label` (kLabelSize characters).
const char* SetupLabel(const CarEntry& car, char (&label)[kLabelSize]);

// Null while no setup is chosen (the game's default); otherwise
// "SavedGames\<name>" written into `path`.
const char* SetupPath(const CarEntry& car, char (&path)[kPathSize]);
