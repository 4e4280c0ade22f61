/*
 * Answers the plug-in's calls on the game. Each permitted call looks at the floating-point state,
 * logs itself and passes what it draws to the frame picture, with its arguments checked on
 * StartStage and DrawText. StartStage compares its path with a list of names taken earlier by
 * ListSetupNames, so files added to SavedGames since then are not accepted. The stage counters and
 * the list are shared by the whole program and are reset separately.
 */
#include "Game.h"

#include <corecrt_io.h>
#include <stdlib.h>
#include <string.h>

#include "Float.h"
#include "Report.h"
#include "Svg.h"
#include "support/CallLog.h"
#include "win32.h"

namespace {

enum { kMaxSetupNames = 4096 };
char* setupNames[kMaxSetupNames];  // names present in SavedGames, for StartStage checks
int setupNameCount = 0;
long stageStarts = 0;
long stageStartsWithSetup = 0;

// The ids have gaps (16 to 19 are absent, for one), so membership is looked up, not tested as a
// range.
const int kCatalogueStageIds[] = {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 71,
                                  31, 32, 33, 34, 35, 36, 41, 42, 43, 44, 45, 46,
                                  51, 52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 66};

bool IsCatalogueStage(int id) {
    for (int known : kCatalogueStageIds)
        if (known == id) return true;
    return false;
}

bool IsListedSetupPath(const char* path) {
    static const char kPrefix[] = "SavedGames\\";
    // sizeof counts the terminating null; less one, it is the 11 characters of the prefix, and the
    // rest of the path must equal a listed name exactly, letter case included.
    if (strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return false;
    for (int i = 0; i < setupNameCount; ++i)
        if (strcmp(path + sizeof kPrefix - 1, setupNames[i]) == 0) return true;
    return false;
}

// The game's floating-point state looked at when a call of the plug-in
// begins, and put back in force when it returns (Float.h).
class GameCall {
public:
    // Declared first in a method, this looks at the state before the host's own work can alter it,
    // and its destructor runs after that work is done.
    explicit GameCall(const char* name) { fp::BeginGameCall(name); }
    ~GameCall() { fp::EndGameCall(); }
};

// Logs the call, in the form `format` (one of calllog's) gives it, unless the
// host is quiet: then the line is neither printed nor kept, and not made
// either (making it, its floats above all, was nine tenths of a run of
// random traffic).
template <typename Format, typename... Args>
void Log(Format format, Args... args) {
    // Only the log line is skipped when quiet; callers still count, check and draw.
    if (report::Quiet()) return;
    char line[calllog::kLineSize];
    report::LogCall(format(line, sizeof line, args...));
}

}  // namespace

namespace game {

void ListSetupNames() {
    for (int i = 0; i < setupNameCount; ++i) free(setupNames[i]);
    setupNameCount = 0;
    _finddata_t found;
    intptr_t search = _findfirst("SavedGames\\*.lsp", &found);
    // No match leaves the list empty, so StartStage then reports any path that is not null.
    if (search == -1) return;
    do {
        // Copied, because _findnext overwrites found.name.
        if (setupNameCount < kMaxSetupNames) setupNames[setupNameCount++] = _strdup(found.name);
    } while (_findnext(search, &found) == 0);
    _findclose(search);
}

void ResetStageStarts() { stageStarts = stageStartsWithSetup = 0; }
long StageStarts() { return stageStarts; }
long StageStartsWithSetup() { return stageStartsWithSetup; }

}  // namespace game

void RecordedGame::StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) {
    GameCall call("StartStage");
    // Counted before the checks, so a call with bad arguments counts as well.
    ++stageStarts;
    if (path) ++stageStartsWithSetup;
    Log(calllog::StartStage, stageId, carSlot, weather, tyre, path);
    if (!IsCatalogueStage(stageId) || carSlot < 0 || carSlot > 7 || weather < 0 || weather > 2 ||
        tyre < 0 || tyre > 6)
        report::Fail(kCheckFailed, "StartStage with an argument out of range");
    // MAX_PATH, 260, includes the terminating null: 259 characters pass and 260 fail.
    if (path && strlen(path) >= 260) report::Fail(kCheckFailed, "setup path longer than MAX_PATH");
    if (path && !IsListedSetupPath(path)) report::Fail(kCheckFailed, "setup path names no file of SavedGames");
}

void RecordedGame::DrawText(float x, float y, const char* text) {
    GameCall call("DrawText");
    Log(calllog::DrawText, x, y, text);
    if (!text) {
        report::Fail(kCheckFailed, "DrawText with a null text");
        // The length check and the picture both need a text.
        return;
    }
    // An overlong text is reported but still drawn.
    if (strlen(text) > 255)
        report::Fail(kCheckFailed, "DrawText with a text of %u characters", unsigned(strlen(text)));
    Frames().Text(x, y, text);
}

void RecordedGame::DrawPanel(float a, float b, float c, float d) {
    GameCall call("DrawPanel");
    Log(calllog::FourFloats, "DrawPanel", a, b, c, d);
    Frames().Panel(a, b, c, d);
}

void RecordedGame::DrawHighlight(float x, float y, float width, float height) {
    GameCall call("DrawHighlight");
    Log(calllog::FourFloats, "DrawHighlight", x, y, width, height);
    Frames().Highlight(x, y, width, height);
}

void RecordedGame::SelectFont(int font) {
    GameCall call("SelectFont");
    Log(calllog::OneInt, "SelectFont", font);
    Frames().Font(font);
}

void RecordedGame::SelectMenuColour(int colour) {
    GameCall call("SelectMenuColour");
    Log(calllog::OneInt, "SelectMenuColour", colour);
    Frames().MenuColour(colour);
}

void RecordedGame::SetTextColour(float red, float green, float blue, float alpha) {
    GameCall call("SetTextColour");
    Log(calllog::FourFloats, "SetTextColour", red, green, blue, alpha);
    Frames().TextColour(red, green, blue, alpha);
}

// Needs no GameCall: the run ends here, so there is no return to the plug-in to restore a state
// for.
void RecordedGame::Forbidden(int slot) {
    report::Fatal(kForbiddenSlot, "call on game slot %d, which the plug-in must never use", slot);
}
