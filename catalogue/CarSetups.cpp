/*
 * Lists the .lsp files in SavedGames for each car, then turns a car's chosen file into a menu
 * label or a path. ScanCarSetups has to run first, since setupChoice is an index into the
 * setupFiles it fills. A negative choice means no file, which gives the label Default and a null
 * path.
 */
#include "CarSetups.h"

#include <windows.h>

#include <cstring>

#include "ui/Text.h"

namespace {

// Closes the search however the listing ends, a failed allocation included.
struct SearchHandle {
    HANDLE handle;
    ~SearchHandle() {
        if (handle != INVALID_HANDLE_VALUE) FindClose(handle);
    }
};

void KeepName(std::vector<std::string>& names, const char* name) {
    // A longer name is left out whole, since a shortened one would no longer name the file.
    if (std::strlen(name) <= static_cast<size_t>(kMaxSetupName)) names.emplace_back(name);
}

}  // namespace

void ScanCarSetups(CarEntry (&cars)[kCarSlots]) {
    for (int slot = 0; slot < kCarSlots; ++slot) {
        CarEntry& car = cars[slot];
        car.title = CarTitle(slot);
        car.setupChoice = -1;

        char pattern[32];
        // Slot 3 searches for SavedGames\3*.lsp, so the start of a file's name ties it to its car.
        Compose(pattern, sizeof pattern, "SavedGames\\%i*.lsp", slot);
        WIN32_FIND_DATAA found;
        SearchHandle search{FindFirstFileA(pattern, &found)};
        if (search.handle == INVALID_HANDLE_VALUE) continue;
        do {
            KeepName(car.setupFiles, found.cFileName);
        } while (FindNextFileA(search.handle, &found));
    }
}

const char* SetupLabel(const CarEntry& car, char (&label)[kLabelSize]) {
    if (car.setupChoice < 0) return "Default";
    const std::string& name = car.setupFiles[car.setupChoice];
    const char* begin = name.c_str();
    const char* underscore = std::strchr(begin, '_');
    // 3_wet.lsp is shown as wet, and 3wet.lsp as 3wet.
    const char* start = underscore ? underscore + 1 : begin;
    const char* lastDot = std::strrchr(begin, '.');
    // A last dot before the first underscore cuts nothing from the label.
    const char* end = lastDot && lastDot >= start ? lastDot : begin + name.size();
    CopyText(label, sizeof label, start, static_cast<size_t>(end - start));
    return label;
}

const char* SetupPath(const CarEntry& car, char (&path)[kPathSize]) {
    if (car.setupChoice < 0) return nullptr;
    Compose(path, sizeof path, "SavedGames\\%s", car.setupFiles[car.setupChoice].c_str());
    return path;
}
