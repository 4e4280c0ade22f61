/*
 * Runs a script of host actions against the plug-in. Run reads one line at a time, and RunAction
 * looks up its first word in kVerbs and calls the handler given there. Handlers that name an
 * object work on a fixed table of slots, each holding a plug-in object and the game object it was
 * given. Run sets source and createPlugin, which the handlers rely on, so nothing else here works
 * before it. DestroyAll comes last and deletes what the script left alive.
 */
#include "Script.h"

#include <string.h>

#include "Fixtures.h"
#include "Game.h"
#include "Report.h"
#include "Svg.h"
#include "Traffic.h"
#include "Words.h"
#include "calllog/CallLog.h"

namespace script {

namespace {

enum { kMaxObjects = 16, kMaxTitles = 16, kLineSize = 1024 };

struct Object {
    char name[32];
    PluginInterface* plugin;
    // The factory receives the address of this member, so a slot has to stay in place for as long
    // as its plug-in object lives.
    RecordedGame game;
    bool live;
};

Object objects[kMaxObjects];
CreatePluginFunction createPlugin = nullptr;
FILE* source = nullptr;
int lineNumber = 0;
// Title compares these as addresses, not as texts, so two equal texts at different addresses get
// different numbers.
const void* titles[kMaxTitles];
int titleCount = 0;

void Trim(char* text) {
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\r' || text[n - 1] == '\n'))
        text[--n] = '\0';
    size_t start = 0;
    while (text[start] == ' ' || text[start] == '\t') ++start;
    // The ranges overlap, hence memmove, and the extra 1 carries the terminator along. For two
    // blanks, end and a line break, n is 5 and start is 2, so 4 bytes move.
    memmove(text, text + start, n - start + 1);
}

bool ReadLine(char* line, size_t size) {
    if (!fgets(line, static_cast<int>(size), source)) return false;
    // Lines inside an expect block are counted too, because CheckExpectBlock is handed this
    // function to read with.
    report::SetLine(++lineNumber);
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
    // A name may have 31 characters, which leaves one byte for the terminator. A full table is
    // reported with the same message.
    if (!slot || strlen(name) >= sizeof slot->name) return report::Fail(kBadScript, "cannot create '%s'", name);
    strcpy(slot->name, name);
    new (&slot->game) RecordedGame();
    game::ListSetupNames();  // what the plug-in's scan can see, for the StartStage checks
    slot->plugin = createPlugin(&slot->game);
    // live is still false here, so the next create can take the slot again.
    if (!slot->plugin) return report::LogCall("-> null");
    slot->live = true;
    report::LogCall("-> object");
}

void Destroy(Object& object, char*) {
    delete object.plugin;
    object.live = false;
    object.plugin = nullptr;
}

void Title(Object& object, char*) {
    const char* title = object.plugin->GetMenuTitle();
    int index = 0;
    while (index < titleCount && titles[index] != title) ++index;
    // Once all 16 places are taken a new pointer is not stored, and index + 1 shows it as 17.
    if (index == titleCount && titleCount < kMaxTitles) titles[titleCount++] = title;
    char quoted[600], line[700];
    snprintf(line, sizeof line, "-> %s (title pointer %d)",
             title ? calllog::Quoted(quoted, sizeof quoted, title) : "null", index + 1);
    report::LogCall(line);
}

void Menu(Object& object, char*) {
    Frames().Begin("menu");
    object.plugin->DrawMenuPage();
    Frames().End();
}

void Results(Object& object, char*) {
    Frames().Begin("results");
    object.plugin->DrawResultsPage();
    Frames().End();
}

void Input(Object& object, char* cursor) {
    long key = 0;
    bool up = false, down = false, left = false, right = false, select = false;
    for (char* word; (word = NextWord(&cursor)) != nullptr;) {
        // A key= word whose number does not parse falls through to the last branch and is reported
        // as unknown.
        if (strncmp(word, "key=", 4) == 0 && ParseInt(word + 4, &key)) continue;
        if (strcmp(word, "up") == 0) up = true;
        else if (strcmp(word, "down") == 0) down = true;
        else if (strcmp(word, "left") == 0) left = true;
        else if (strcmp(word, "right") == 0) right = true;
        else if (strcmp(word, "select") == 0) select = true;
        else return report::Fail(kBadScript, "input: unknown word '%s'", word);
    }
    // Reached only when all words were understood, so a bad line never gets to the plug-in.
    object.plugin->HandleMenuInput(static_cast<char>(key), up, down, left, right, select);
}

void Result(Object& object, char* cursor) {
    float split1, split2, stageTime;
    long extra = 0;
    if (!ParseFloat(NextWord(&cursor), &split1) || !ParseFloat(NextWord(&cursor), &split2) ||
        !ParseFloat(NextWord(&cursor), &stageTime))
        return report::Fail(kBadScript, "result needs three times");
    char* word = NextWord(&cursor);
    // The fourth value may be left out, and extra then stays 0.
    if (word && !ParseInt(word, &extra)) return report::Fail(kBadScript, "result: bad fourth argument");
    object.plugin->RecordStageResult(split1, split2, stageTime, static_cast<int>(extra));
}

// Fills values[0] to values[needed - 1], so the caller's array must be at least that long. On a
// false return the failure has been reported, and the caller simply skips its call.
bool Numbers(char* cursor, const char* verb, long* values, int needed) {
    for (int i = 0; i < needed; ++i)
        if (!ParseInt(NextWord(&cursor), &values[i])) {
            report::Fail(kBadScript, "%s needs %d numbers", verb, needed);
            return false;
        }
    return true;
}

void EventA(Object& object, char* cursor) {
    long v[1];
    if (Numbers(cursor, "eventA", v, 1)) object.plugin->OnHostEventA(static_cast<int>(v[0]));
}

void EventB(Object& object, char* cursor) {
    long v[3];
    if (Numbers(cursor, "eventB", v, 3))
        object.plugin->OnHostEventB(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
}

void EventC(Object& object, char* cursor) {
    long v[3];
    if (Numbers(cursor, "eventC", v, 3))
        object.plugin->OnHostEventC(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
}

void Random(Object& object, char* cursor) {
    long seed, count;
    if (!ParseInt(NextWord(&cursor), &seed) || !ParseInt(NextWord(&cursor), &count))
        return report::Fail(kBadScript, "random needs a seed and a count");
    RandomTraffic(object.plugin, static_cast<unsigned long>(seed), count);
}

// --- The verbs.

enum Kind {
    kUnlogged,  // reads or prints, makes no call: expect, expect-line, echo
    kFiles,     // sets up files, logged as an action
    kCreates,   // names a new object
    kOnObject,  // names a live object
};

// The kind decides which pointer is set: files for kUnlogged and kFiles, onObject for kOnObject.
// Both are null for kCreates, which RunAction passes to Create itself. A row that breaks this
// makes RunAction call a null pointer.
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
    // Taken before NextWord works on the line, so that BeginAction gets the action as it was
    // written.
    strncpy(copy, line, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    char* cursor = line;
    char* word = NextWord(&cursor);
    if (!word || word[0] == '#') return;

    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (strcmp(v.name, word) == 0) verb = &v;
    // Has to come before BeginAction: an expect line checks the action before it and must not
    // start a new one.
    if (verb && verb->kind == kUnlogged) return verb->files(cursor, word);

    report::BeginAction(copy);
    if (verb && verb->kind == kFiles) return verb->files(cursor, word);
    char* name = NextWord(&cursor);
    if (!name) return report::Fail(kBadScript, "'%s' needs an object name", word);
    if (verb && verb->kind == kCreates) return Create(name, cursor);
    // The object is looked up before an unknown verb is reported, so a misspelt verb with an
    // unknown name gives the message about the name.
    Object* object = FindObject(name);
    if (!object) return;
    if (!verb) return report::Fail(kBadScript, "unknown action '%s'", word);
    verb->onObject(*object, cursor);
}

}  // namespace

void Run(FILE* file, CreatePluginFunction create) {
    source = file;
    createPlugin = create;
    // Has the same size as the copy in RunAction, so a line that fits here fits there.
    char line[kLineSize];
    while (ReadLine(line, sizeof line)) RunAction(line);
}

void DestroyAll() {
    // Slots destroyed by the script are passed over through live, which keeps an object from being
    // deleted twice.
    for (Object& object : objects)
        if (object.live) {
            delete object.plugin;
            object.live = false;
        }
}

}  // namespace script
