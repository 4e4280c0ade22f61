/*
 * Lists the setup files of each car slot, one folder search at a time, then turns a car's chosen
 * index into a label or a path. ScanCarSetups fills the entries that SetupLabel and SetupPath
 * read. Both write into the caller's buffer, and a setupChoice of 0 or more must be an index into
 * setupFiles.
 */
#include "CarSetups.h"

#include <string.h>

#include "ports/CloseOnExit.h"
#include "ports/FolderSearch.h"
#include "text/TextBuilder.h"

namespace {

// The search pattern of a car slot: "SavedGames\<slot>*.lsp".
const char* SetupPattern(int slot, char (&pattern)[32]) {
    return TextBuilder(pattern).Add("SavedGames\\").Add(slot).Add("*.lsp").Text();
}

// Whether a name the search returned becomes one of the slot's setups.
bool IsKeptSetupName(const char* name) {
    return strlen(name) <= static_cast<size_t>(kMaxSetupName);
}

}  // namespace

bool ScanCarSetups(CarEntry (&cars)[kCarSlots], FolderSearch& search) {
    for (int slot = 0; slot < kCarSlots; ++slot) {
        CarEntry& car = cars[slot];
        car.title = CarTitle(slot);
        car.setupChoice = -1;

        char pattern[32];
        const char* name = search.First(SetupPattern(slot, pattern));
        if (!name) continue;
        // Made only once First has found a name; it ends this slot's search before the next slot's
        // First, and on the early return too.
        CloseOnExit<FolderSearch> open(search);
        for (; name; name = search.Next())
            if (IsKeptSetupName(name) && !car.setupFiles.Append(name)) return false;
    }
    return true;
}

const char* SetupLabel(const CarEntry& car, char (&label)[kLabelSize]) {
    if (car.setupChoice < 0) return "Default";
    const char* begin = car.setupFiles[car.setupChoice];
    const char* underscore = strchr(begin, '_');
    const char* start = underscore ? underscore + 1 : begin;
    // "3_Wet.v2.lsp" gives "Wet.v2"; without an underscore the label starts at the name's first
    // character.
    const char* lastDot = strrchr(begin, '.');
    // A last dot before the first underscore cuts nothing from the label.
    const char* end = lastDot && lastDot >= start ? lastDot : begin + strlen(begin);
    return TextBuilder(label).Add(start, static_cast<size_t>(end - start)).Text();
}

const char* SetupPath(const CarEntry& car, char (&path)[kPathSize]) {
    if (car.setupChoice < 0) return nullptr;
    return TextBuilder(path).Add("SavedGames\\").Add(car.setupFiles[car.setupChoice]).Text();
}
