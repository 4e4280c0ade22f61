/*
 * Runs a script by reading a line, looking up its first word in a table of verbs and calling that
 * verb's function, which drives the plug-in or prepares files. Named objects live in a fixed
 * table, each with the game object its plug-in was built on. Run fills the file-wide state that
 * the verbs use. Logged verbs start a new call log in the report; expect and expect-line leave
 * that log alone and check it. A script mistake is reported with its line, and the script goes on.
 */
#include "Script.h"

#include <string.h>

#include "Calls.h"
#include "Fixtures.h"
#include "Game.h"
#include "Hooks.h"
#include "Report.h"
#include "Svg.h"
#include "Traffic.h"
#include "Unload.h"
#include "Words.h"
#include "support/CallLog.h"
#include "win32.h"

namespace script {

namespace {

enum { kMaxObjects = 16, kMaxTitles = 16, kLineSize = 1024 };

// The plug-in is given the address of game, so a slot must not move while live is true. With live
// false the slot is free and Create may reuse it.
struct Object {
    char name[32];
    PluginInterface* plugin;
    RecordedGame game;
    bool live;
};

Object objects[kMaxObjects];
CreatePluginFunction createPlugin = nullptr;
void* pluginModule = nullptr;
// Only the pointer is kept, so the caller's path must last until Run returns: UnloadCycles loads
// the plug-in from it again.
const char* pluginPath = nullptr;
RecordedGame sweepGame;  // the game object of the allocation sweep
// ReadLine finds its file here and not in a parameter, because report::CheckExpectBlock takes a
// plain function pointer with only a buffer and its size.
FILE* source = nullptr;
int lineNumber = 0;
const void* titles[kMaxTitles];
int titleCount = 0;

// Works in place: the end is cut first, then the rest moves down with its terminator. For two
// spaces, "menu a", a space and a newline, n falls from 10 to 8, start is 2 and 7 bytes move.
void Trim(char* text) {
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\r' || text[n - 1] == '\n'))
        text[--n] = '\0';
    size_t start = 0;
    while (text[start] == ' ' || text[start] == '\t') ++start;
    memmove(text, text + start, n - start + 1);
}

// A line longer than the buffer is a script error, reported once and not
// run: cut in two, it would become two actions.
bool ReadLine(char* line, size_t size) {
    if (!fgets(line, static_cast<int>(size), source)) return false;
    report::SetLine(++lineNumber);
    const size_t length = strlen(line);
    // fgets stores at most size - 1 characters. With 1024, a line of 1022 and its newline just
    // fits; a full buffer with no newline at its end means the line goes on, so the rest is read
    // away.
    if (length + 1 == size && line[length - 1] != '\n' && !feof(source)) {
        for (int c = fgetc(source); c != EOF && c != '\n';) c = fgetc(source);
        report::Fail(kBadScript, "line longer than %u characters", unsigned(size - 2));
        // An empty line with true keeps the script going, as blank lines are passed over; false
        // would end it.
        line[0] = '\0';
        return true;
    }
    Trim(line);
    return true;
}

// A destroyed object leaves its name in the slot, so live is tested before the name. The error is
// reported here; a caller that gets null only has to stop.
Object* FindObject(const char* name) {
    for (Object& object : objects)
        if (object.live && strcmp(object.name, name) == 0) return &object;
    report::Fail(kBadScript, "no live object named '%s'", name ? name : "");
    return nullptr;
}

// --- Actions on a named object; `cursor` holds the words after the name.

void Create(const char* name, char*) {
    Object* slot = nullptr;
    // Takes the first free slot; with all 16 in use, slot stays null. A name may have at most 31
    // characters, so that strcpy has room for the terminator.
    for (Object& object : objects)
        if (!object.live) {
            slot = &object;
            break;
        }
    if (!slot || strlen(name) >= sizeof slot->name) return report::Fail(kBadScript, "cannot create '%s'", name);
    strcpy(slot->name, name);
    new (&slot->game) RecordedGame();
    game::ListSetupNames();  // what the plug-in's scan can see, for the StartStage checks
    slot->plugin = calls::Create(createPlugin, &slot->game);
    // live is still false here, so after a null from the factory the slot stays free and no later
    // verb can find it.
    if (!slot->plugin) return report::LogCall("-> null");
    slot->live = true;
    report::LogCall("-> object");
}

void Destroy(Object& object, char*) {
    calls::Destroy(object.plugin);
    object.live = false;
    object.plugin = nullptr;
}

void Title(Object& object, char*) {
    const char* title = calls::Title(object.plugin);
    // Compares addresses, not texts. A pointer seen before, from whichever object, gets its old
    // number and a new one is appended. Once 16 are known, each further new pointer is printed as
    // 17.
    int index = 0;
    while (index < titleCount && titles[index] != title) ++index;
    if (index == titleCount && titleCount < kMaxTitles) titles[titleCount++] = title;
    char quoted[600], line[700];
    snprintf(line, sizeof line, "-> %s (title pointer %d)",
             title ? calllog::Quoted(quoted, sizeof quoted, title) : "null", index + 1);
    report::LogCall(line);
}

void Menu(Object& object, char*) {
    Frames().Begin("menu");
    calls::DrawMenu(object.plugin);
    Frames().End();
}

void Results(Object& object, char*) {
    Frames().Begin("results");
    calls::DrawResults(object.plugin);
    Frames().End();
}

void Input(Object& object, char* cursor) {
    long key = 0;
    bool up = false, down = false, left = false, right = false, select = false;
    for (char* word; (word = NextWord(&cursor)) != nullptr;) {
        // A key that does not parse falls through to the error below. Flags not named stay false
        // and key stays 0; a bad word returns before the plug-in is called.
        if (strncmp(word, "key=", 4) == 0 && ParseInt(word + 4, &key)) continue;
        if (strcmp(word, "up") == 0) up = true;
        else if (strcmp(word, "down") == 0) down = true;
        else if (strcmp(word, "left") == 0) left = true;
        else if (strcmp(word, "right") == 0) right = true;
        else if (strcmp(word, "select") == 0) select = true;
        else return report::Fail(kBadScript, "input: unknown word '%s'", word);
    }
    calls::Input(object.plugin, static_cast<char>(key), up, down, left, right, select);
}

void Result(Object& object, char* cursor) {
    float split1, split2, stageTime;
    long extra = 0;
    if (!ParseFloat(NextWord(&cursor), &split1) || !ParseFloat(NextWord(&cursor), &split2) ||
        !ParseFloat(NextWord(&cursor), &stageTime))
        return report::Fail(kBadScript, "result needs three times");
    char* word = NextWord(&cursor);
    if (word && !ParseInt(word, &extra)) return report::Fail(kBadScript, "result: bad fourth argument");
    calls::Result(object.plugin, split1, split2, stageTime, static_cast<int>(extra));
}

// Reads needed integers into values, which must have room for them; words after the last are not
// looked at. On false the error is already reported and values may be partly filled, so callers
// must not use them.
bool Numbers(char* cursor, const char* verb, long* values, int needed) {
    for (int i = 0; i < needed; ++i) {
        const char* word = NextWord(&cursor);
        if (!ParseInt(word, &values[i])) {
            if (word)
                report::Fail(kBadScript, "%s: cannot read the number '%s'", verb, word);
            else
                report::Fail(kBadScript, "%s needs %d numbers", verb, needed);
            return false;
        }
    }
    return true;
}

void EventA(Object& object, char* cursor) {
    long v[1];
    if (Numbers(cursor, "eventA", v, 1)) calls::EventA(object.plugin, static_cast<int>(v[0]));
}

void EventB(Object& object, char* cursor) {
    long v[3];
    if (Numbers(cursor, "eventB", v, 3))
        calls::EventB(object.plugin, static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
}

void EventC(Object& object, char* cursor) {
    long v[3];
    if (Numbers(cursor, "eventC", v, 3))
        calls::EventC(object.plugin, static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
}

void Random(Object& object, char* cursor) {
    long seed, count;
    if (!ParseInt(NextWord(&cursor), &seed) || !ParseInt(NextWord(&cursor), &count))
        return report::Fail(kBadScript, "random needs a seed and a count");
    RandomTraffic(object.plugin, static_cast<unsigned long>(seed), count);
}

// Construction as the game makes it, with the host taking over the plug-in's
// allocation functions in its import table (Hooks.h): one construction that
// succeeds counts the allocations it makes; then construction is made to
// fail at each of them in turn. Every failure must give null and leave no
// block behind, and the failures made must be as many as the allocations
// counted. Then an object builds, and destroying it releases everything.
void AllocationSweep(char*, const char*) {
    game::ListSetupNames();
    new (&sweepGame) RecordedGame();
    if (hooks::Hook(pluginModule) == 0) return report::Fail(kCheckFailed, "the plug-in imports no allocation function");
    // Blocks already alive are the base line: the later checks ask for this count, not for zero.
    const long before = hooks::Live();
    long made = hooks::Made();
    PluginInterface* whole = calls::Create(createPlugin, &sweepGame);
    const long allocations = hooks::Made() - made;
    if (!whole) {
        // From here on each way out removes the hooks, or later actions would run with them in
        // place.
        hooks::Unhook();
        return report::Fail(kCheckFailed, "construction failed without a failed allocation");
    }
    calls::Destroy(whole);
    if (hooks::Live() != before) report::Fail(kCheckFailed, "after destroy: %ld blocks left", hooks::Live() - before);
    long failures = 0;
    // With 3 allocations counted, n runs through 1, 2 and 3, and a full pass brings failures to 3.
    // The loop stops once a check has failed.
    for (long n = 1; n <= allocations && !report::Failed(); ++n) {
        hooks::FailAt(n);
        PluginInterface* plugin = calls::Create(createPlugin, &sweepGame);
        const bool hit = hooks::Failed();
        hooks::FailAt(0);
        failures += hit;
        if (!hit) report::Fail(kCheckFailed, "allocation %ld of %ld was never made", n, allocations);
        if (plugin) {
            report::Fail(kCheckFailed, "allocation %ld failed, yet an object came back", n);
            calls::Destroy(plugin);
        }
        if (hooks::Live() != before)
            report::Fail(kCheckFailed, "allocation %ld failed: %ld blocks left", n, hooks::Live() - before);
    }
    if (failures != allocations)
        report::Fail(kCheckFailed, "%ld failures made for %ld allocations", failures, allocations);
    // The same number of allocations as the first time is required: a different one would mean
    // that the failed constructions changed something that lasts in the plug-in.
    made = hooks::Made();
    PluginInterface* again = calls::Create(createPlugin, &sweepGame);
    if (!again || hooks::Made() - made != allocations)
        report::Fail(kCheckFailed, "construction after the sweep: %s, %ld allocations", again ? "built" : "null",
                     hooks::Made() - made);
    if (again) calls::Destroy(again);
    if (hooks::Live() != before) report::Fail(kCheckFailed, "after the sweep: %ld blocks left", hooks::Live() - before);
    hooks::Unhook();
    if (!report::Failed())
        printf("  construction makes %ld allocations; %ld failures made, each gave null and left nothing\n",
               allocations, failures);
}

// Load, create, both pages, destroy and unload, COUNT times after ten to warm
// up, on a fresh load of the plug-in each time; the script's own module is
// let go first and loaded again afterwards. No TLS slot may be lost, and the
// committed private memory may grow by at most 1 KB a cycle on average.
void UnloadCycles(char* cursor, const char*) {
    long count = 0;
    if (!ParseInt(NextWord(&cursor), &count) || count < 1) return report::Fail(kBadScript, "unload-cycles needs a count");
    // A live object would be left with its vtable and code in an unloaded module, so none may
    // exist when the module is let go.
    for (const Object& object : objects)
        if (object.live) return report::Fail(kBadScript, "unload-cycles: '%s' is still alive", object.name);
    fflush(stdout);  // a plug-in that runs out of TLS slots may end the process
    // LoadLibraryA on a module already loaded only adds a reference. While the script held its
    // own, no FreeLibrary in the loop would really unload the plug-in.
    FreeLibrary(pluginModule);
    report::SetQuiet(true);
    const unsigned long tlsBefore = unload::ProbeTlsIndex();
    long long memoryAfterWarmUp = 0;
    for (long cycle = 0; cycle < count + 10 && !report::Failed(); ++cycle) {
        // Taken after cycles 0 to 9, so that memory the first loads take once and keep is not
        // counted. For a count of 100 there are 110 cycles, and growth covers the last 100.
        if (cycle == 10) memoryAfterWarmUp = unload::CommittedPrivate();
        report::ClearLog();
        void* module = LoadLibraryA(pluginPath);
        auto create = module ? reinterpret_cast<CreatePluginFunction>(GetProcAddress(module, "VNK_CreatePlugin")) : nullptr;
        if (!create) report::Fatal(kNoPlugin, "cycle %ld: %s did not load", cycle, pluginPath);
        new (&sweepGame) RecordedGame();
        PluginInterface* plugin = calls::Create(create, &sweepGame);
        if (!plugin) {
            report::Fail(kCheckFailed, "cycle %ld: construction failed", cycle);
        } else {
            calls::DrawMenu(plugin);
            calls::DrawResults(plugin);
            calls::Destroy(plugin);
        }
        FreeLibrary(module);
    }
    const long long growth = unload::CommittedPrivate() - memoryAfterWarmUp;
    const unsigned long tlsAfter = unload::ProbeTlsIndex();
    report::SetQuiet(false);
    report::ClearLog();
    pluginModule = LoadLibraryA(pluginPath);
    // The module may come back at another address, so the factory is looked up again; the old
    // pointer is invalid since the FreeLibrary above.
    createPlugin = pluginModule ? reinterpret_cast<CreatePluginFunction>(GetProcAddress(pluginModule, "VNK_CreatePlugin"))
                                : nullptr;
    if (!createPlugin) report::Fatal(kNoPlugin, "%s did not load again", pluginPath);
    printf("  %ld cycles after 10 to warm up: TLS index %lu before, %lu after; committed private memory "
           "%+lld bytes (%.1f a cycle)\n",
           count, tlsBefore, tlsAfter, growth, static_cast<double>(growth) / static_cast<double>(count));
    if (tlsAfter != tlsBefore) report::Fail(kCheckFailed, "a TLS slot was lost");
    // 1024LL makes the product 64 bits wide, as long has 32 bits on Windows. For 100 cycles the
    // limit is 102400 bytes.
    if (growth > 1024LL * count) report::Fail(kCheckFailed, "memory grew by more than 1 KB a cycle");
}

// --- The verbs.

enum Kind {
    kUnlogged,  // reads or prints, makes no call: expect, expect-line, echo
    kFiles,     // sets up files, logged as an action
    kCreates,   // names a new object
    kOnObject,  // names a live object
};

// kind decides which of the two pointers RunAction calls, so a new verb must set the one that
// matches. create has neither, because RunAction calls Create itself.
struct Verb {
    const char* name;
    Kind kind;
    void (*withoutObject)(char* cursor, const char* verb);  // kUnlogged and kFiles
    void (*onObject)(Object& object, char* cursor);         // kOnObject
};

void ExpectBlock(char*, const char*) { report::CheckExpectBlock(ReadLine); }
void ExpectLine(char* cursor, const char*) {
    while (*cursor == ' ') ++cursor;
    report::CheckExpectLine(cursor);
}
void Echo(char* cursor, const char*) {
    while (*cursor == ' ') ++cursor;
    printf("%s\n", cursor);
}
void TempDir(char*, const char*) { fixtures::MakeTempDir(); }
void BestFile(char* cursor, const char*) { fixtures::WriteBestFile(cursor); }

const Verb kVerbs[] = {
    {"expect", kUnlogged, ExpectBlock, nullptr},
    {"expect-line", kUnlogged, ExpectLine, nullptr},
    {"echo", kUnlogged, Echo, nullptr},
    {"tempdir", kFiles, TempDir, nullptr},
    {"cd", kFiles, fixtures::ChangeFolder, nullptr},
    {"mkdir", kFiles, fixtures::MakeFolder, nullptr},
    {"touch", kFiles, fixtures::TouchFile, nullptr},
    {"bestfile", kFiles, BestFile, nullptr},
    {"allocation-sweep", kFiles, AllocationSweep, nullptr},
    {"unload-cycles", kFiles, UnloadCycles, nullptr},
    {"create", kCreates, nullptr, nullptr},
    {"destroy", kOnObject, nullptr, Destroy},
    {"title", kOnObject, nullptr, Title},
    {"menu", kOnObject, nullptr, Menu},
    {"results", kOnObject, nullptr, Results},
    {"input", kOnObject, nullptr, Input},
    {"result", kOnObject, nullptr, Result},
    {"eventA", kOnObject, nullptr, EventA},
    {"eventB", kOnObject, nullptr, EventB},
    {"eventC", kOnObject, nullptr, EventC},
    {"random", kOnObject, nullptr, Random},
};

void RunAction(char* line) {
    char copy[kLineSize];
    strncpy(copy, line, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    char* cursor = line;
    char* word = NextWord(&cursor);
    if (!word || word[0] == '#') return;

    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (strcmp(v.name, word) == 0) verb = &v;
    // Must come before BeginAction, which clears the log: expect would otherwise find no calls.
    // For the same reason an echo may stand between an action and its expect block.
    if (verb && verb->kind == kUnlogged) return verb->withoutObject(cursor, word);

    report::BeginAction(copy);
    if (!verb) return report::Fail(kBadScript, "unknown action '%s'", word);
    if (verb->kind == kFiles) return verb->withoutObject(cursor, word);
    char* name = NextWord(&cursor);
    if (!name) return report::Fail(kBadScript, "'%s' needs an object name", word);
    if (verb->kind == kCreates) return Create(name, cursor);
    Object* object = FindObject(name);
    if (!object) return;
    verb->onObject(*object, cursor);
}

}  // namespace

void Run(FILE* file, const char* path, CreatePluginFunction create, void* module) {
    source = file;
    pluginPath = path;
    createPlugin = create;
    pluginModule = module;
    char line[kLineSize];
    while (ReadLine(line, sizeof line)) RunAction(line);
}

// Frees each slot once its object is destroyed, so a second call finds nothing to do. The plug-in
// module must still be loaded.
void DestroyAll() {
    for (Object& object : objects)
        if (object.live) {
            calls::Destroy(object.plugin);
            object.live = false;
        }
}

}  // namespace script
