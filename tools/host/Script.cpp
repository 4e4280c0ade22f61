#include "Script.h"

#include <string.h>

#include "Calls.h"
#include "Fixtures.h"
#include "Game.h"
#include "Report.h"
#include "Svg.h"
#include "Traffic.h"
#include "Words.h"
#include "support/CallLog.h"
#include "win32.h"

namespace script {

namespace {

enum { kMaxObjects = 16, kMaxTitles = 16, kLineSize = 1024 };

struct Object {
    char name[32];
    PluginInterface* plugin;
    RecordedGame game;
    bool live;
};

Object objects[kMaxObjects];
CreatePluginFunction createPlugin = nullptr;
void* pluginModule = nullptr;
RecordedGame sweepGame;  // the game object of the allocation sweep
FILE* source = nullptr;
int lineNumber = 0;
const void* titles[kMaxTitles];
int titleCount = 0;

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
    if (length + 1 == size && line[length - 1] != '\n' && !feof(source)) {
        for (int c = fgetc(source); c != EOF && c != '\n';) c = fgetc(source);
        report::Fail(kBadScript, "line longer than %u characters", unsigned(size - 2));
        line[0] = '\0';
        return true;
    }
    Trim(line);
    return true;
}

Object* FindObject(const char* name) {
    for (Object& object : objects)
        if (object.live && strcmp(object.name, name) == 0) return &object;
    report::Fail(kBadScript, "no live object named '%s'", name ? name : "");
    return nullptr;
}

// --- Actions on a named object; `cursor` holds the words after the name.

void Create(const char* name, char*) {
    Object* slot = nullptr;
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

// The allocation hook of a test build of the plug-in (never of the shipped
// one): the n-th allocation from now on fails (0: none); whether it did; the
// blocks allocated and not yet released.
typedef void(__cdecl* FailAtFunction)(long n);
typedef int(__cdecl* FailedFunction)();
typedef long(__cdecl* LiveFunction)();

// Construction with its n-th allocation failing, for n = 1, 2, ... until it
// succeeds: every time, null and every block released; then an object that
// builds, and is destroyed, releasing everything too.
void AllocationSweep(char*, const char*) {
    auto failAt = reinterpret_cast<FailAtFunction>(GetProcAddress(pluginModule, "TollvaneHook_FailAt"));
    auto failed = reinterpret_cast<FailedFunction>(GetProcAddress(pluginModule, "TollvaneHook_Failed"));
    auto live = reinterpret_cast<LiveFunction>(GetProcAddress(pluginModule, "TollvaneHook_Live"));
    if (!failAt || !failed || !live) return report::Fail(kCheckFailed, "the plug-in has no allocation hook");
    game::ListSetupNames();
    new (&sweepGame) RecordedGame();
    const long before = live();
    for (long n = 1; n <= 100000; ++n) {
        failAt(n);
        PluginInterface* plugin = calls::Create(createPlugin, &sweepGame);
        const bool hit = failed() != 0;
        failAt(0);
        if (!plugin) {
            if (!hit) return report::Fail(kCheckFailed, "allocation %ld: null without a failed allocation", n);
            if (live() != before)
                return report::Fail(kCheckFailed, "allocation %ld failed: %ld blocks left", n, live() - before);
            continue;
        }
        if (hit) return report::Fail(kCheckFailed, "allocation %ld failed, yet an object came back", n);
        calls::Destroy(plugin);
        if (live() != before) return report::Fail(kCheckFailed, "after destroy: %ld blocks left", live() - before);
        printf("  construction makes %ld allocations; each failure gave null and left nothing\n", n - 1);
        return;
    }
    report::Fail(kCheckFailed, "construction never succeeded");
}

// --- The verbs.

enum Kind {
    kUnlogged,  // reads or prints, makes no call: expect, expect-line, echo
    kFiles,     // sets up files, logged as an action
    kCreates,   // names a new object
    kOnObject,  // names a live object
};

struct Verb {
    const char* name;
    Kind kind;
    void (*files)(char* cursor, const char* verb);
    void (*onObject)(Object& object, char* cursor);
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
    {"mkdir", kFiles, fixtures::ChangeFolder, nullptr},
    {"touch", kFiles, fixtures::ChangeFolder, nullptr},
    {"bestfile", kFiles, BestFile, nullptr},
    {"allocation-sweep", kFiles, AllocationSweep, nullptr},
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
    if (verb && verb->kind == kUnlogged) return verb->files(cursor, word);

    report::BeginAction(copy);
    if (verb && verb->kind == kFiles) return verb->files(cursor, word);
    char* name = NextWord(&cursor);
    if (!name) return report::Fail(kBadScript, "'%s' needs an object name", word);
    if (verb && verb->kind == kCreates) return Create(name, cursor);
    Object* object = FindObject(name);
    if (!object) return;
    if (!verb) return report::Fail(kBadScript, "unknown action '%s'", word);
    verb->onObject(*object, cursor);
}

}  // namespace

void Run(FILE* file, CreatePluginFunction create, void* module) {
    source = file;
    createPlugin = create;
    pluginModule = module;
    char line[kLineSize];
    while (ReadLine(line, sizeof line)) RunAction(line);
}

void DestroyAll() {
    for (Object& object : objects)
        if (object.live) {
            calls::Destroy(object.plugin);
            object.live = false;
        }
}

}  // namespace script
