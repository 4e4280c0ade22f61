// The stand-in host: plays the game's part for Tollvane.dll, with the game's
// ABI (built by clang for i686-pc-windows-msvc, C runtime only).
//
//   standin-host.exe [--frames DIR] PLUGIN.dll [SCRIPT]
//
// It loads the plug-in, resolves VNK_CreatePlugin and runs a script of host
// actions (from SCRIPT, or standard input), one per line. Every action is
// printed as "> action" and every call the plug-in makes on the game object
// during it as an indented line, in order. With --frames, every page drawn
// is also written to DIR as an SVG picture of the game's 640 x 480 screen.
//
// Script lines ('#' starts a comment; NAME names a plug-in object):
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
//   expect ... end              the previous action's calls, one per line, exactly
//   expect-line TEXT            one of the previous action's calls
//   echo TEXT
//
// Exit status: 0 all well; 1 an expectation or a check failed; 2 a bad script
// or command line; 3 the plug-in did not load or lacks its export; 4 a call on a
// game slot the plug-in must never use; 5 a crash.

#define _UCRT 1  // Wine's headers then name the ucrtbase entry points
#include <direct.h>
#include <corecrt_io.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "win32.h"

// ---------------------------------------------------------------------------
// The game's two interfaces, declared as the game declares them.

class GameInterface {
public:
    // The plug-in calls these by their position in the vtable, so the order of declaration is the
    // interface: StartStage is slot 0, DrawText slot 2, SelectFont slot 10. The numbered methods
    // hold the places in between. Adding, removing or moving one shifts those after it, and the
    // plug-in would land in the wrong function without a word from the linker.
    virtual void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) = 0;
    virtual void Slot1() = 0;
    virtual void DrawText(float x, float y, const char* text) = 0;
    virtual void Slot3() = 0;
    virtual void Slot4() = 0;
    virtual void DrawPanel(float a, float b, float c, float d) = 0;
    virtual void DrawHighlight(float x, float y, float width, float height) = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void Slot9() = 0;
    virtual void SelectFont(int font) = 0;
    virtual void SelectMenuColour(int colour) = 0;
    virtual void SetTextColour(float red, float green, float blue, float alpha) = 0;
    virtual void Slot13() = 0;
    virtual void Slot14() = 0;
    virtual void Slot15() = 0;
};

class PluginInterface {
public:
    // The destructor takes slot 0 and the rest follow in order, up to OnHostEventC in slot 8. A
    // delete through this type runs the plug-in's own deleting destructor, so the memory goes back
    // to the module that allocated it.
    virtual ~PluginInterface() {}
    virtual const char* GetMenuTitle() = 0;
    virtual void DrawMenuPage() = 0;
    virtual void DrawResultsPage() = 0;
    virtual void HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                 bool select) = 0;
    virtual void OnHostEventA(int a) = 0;
    virtual void OnHostEventB(int a, int b, int c) = 0;
    virtual void RecordStageResult(float split1, float split2, float stageTime, int extra) = 0;
    virtual void OnHostEventC(int a, int b, int c) = 0;
};

typedef PluginInterface*(__cdecl* CreatePluginFunction)(GameInterface* game);

// Placement new, without the C++ library: the C runtime start-up of this
// program runs no constructors of static objects, so game objects are built here.
inline void* operator new(size_t, void* where) noexcept { return where; }

// ---------------------------------------------------------------------------
// Output, the log of the current action, and failures.

enum ExitCode { kOk = 0, kCheckFailed = 1, kBadScript = 2, kNoPlugin = 3, kForbiddenSlot = 4, kCrash = 5 };

// The worst result so far, which main returns. Fail only raises it: a failed check (1) and a bad
// script line (2) end in 2, in whichever order they come.
static int g_exitCode = kOk;
static int g_lineNumber = 0;
static bool g_quiet = false;  // random traffic prints no call lines

enum { kMaxLogLines = 4096, kLogLineSize = 320 };
static char g_log[kMaxLogLines][kLogLineSize];
static int g_logCount = 0;
// Set when an action makes more than 4096 calls. g_logCount then stays at 4096, and without this
// flag a block of that length could pass.
static bool g_logOverflow = false;

static void Fail(int code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    printf("!! line %d: %s\n", g_lineNumber, text);
    fflush(stdout);
    if (code > g_exitCode) g_exitCode = code;
}

// Ends the process with the given code, whatever g_exitCode holds, so callers need no return after
// it. The flush is needed because main gives stdout a full buffer and this way out does not pass
// through main.
static void Fatal(int code, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char text[512];
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    printf("!! line %d: %s\n", g_lineNumber, text);
    fflush(stdout);
    ExitProcess(static_cast<unsigned>(code));
}

static void LogCall(const char* format, ...) {
    char line[kLogLineSize];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (!g_quiet) printf("  %s\n", line);
    if (g_logCount < kMaxLogLines)
        strcpy(g_log[g_logCount++], line);
    else
        g_logOverflow = true;
}

// Emptying the log here ties the expect checks to the latest action. Verbs that read the log must
// not pass through here first.
static void BeginAction(const char* line) {
    g_logCount = 0;
    g_logOverflow = false;
    printf("> %s\n", line);
}

// Shortest form without an exponent that reads back as the same float.
static const char* FloatText(char* buffer, size_t size, float value) {
    // Nine significant digits are enough to tell any two floats apart. For 100, one and two digits
    // give 1e+02, which is exact but has an exponent, so the loop goes on to three and gets 100.
    // For 1e10 no turn is free of the exponent, and the result is 1e+10.
    for (int digits = 1; digits <= 9; ++digits) {
        snprintf(buffer, size, "%.*g", digits, static_cast<double>(value));
        bool exact = static_cast<float>(strtod(buffer, nullptr)) == value;
        // NaN never equals itself and so is never exact; the first test stops the loop for it.
        if (value != value || (exact && !strchr(buffer, 'e'))) break;
    }
    return buffer;
}

// A text as a quoted literal: '"' and control bytes are escaped, the rest as is.
static const char* QuotedText(char* buffer, size_t size, const char* text) {
    size_t n = 0;
    buffer[n++] = '"';
    // The 6 keeps room for a four-character escape, the closing quote and the terminator, so a
    // long text is cut but still ends in a quote. Bytes from 127 up are escaped as well, 0xE9 as
    // \xE9, which keeps the output ASCII.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && n + 6 < size; ++p) {
        if (*p == '"') {
            buffer[n++] = '\\';
            buffer[n++] = '"';
        } else if (*p < 32 || *p >= 127) {
            n += static_cast<size_t>(snprintf(buffer + n, size - n, "\\x%02X", *p));
        } else {
            buffer[n++] = static_cast<char>(*p);
        }
    }
    buffer[n++] = '"';
    buffer[n] = '\0';
    return buffer;
}

static const char* CrashText(DWORD code) {
    return code == 0xC0000005 ? "access violation" : code == 0xC00000FD ? "stack overflow" : "exception";
}

// Windows calls this for an exception that nothing handled. The line printed is the script line
// last read, which is the action that led to the crash. ExitProcess does not come back, so the
// return only satisfies the signature.
static long __stdcall OnCrash(ExceptionPointers* info) {
    DWORD code = info && info->record ? info->record->code : 0;
    printf("!! line %d: crash: %s 0x%08lX at %p\n", g_lineNumber, CrashText(code), code,
           info && info->record ? info->record->address : nullptr);
    fflush(stdout);
    ExitProcess(kCrash);
    return 0;
}

// ---------------------------------------------------------------------------
// Checks made on every call in random traffic.

enum { kMaxSetupNames = 4096 };
static char* g_setupNames[kMaxSetupNames];  // names present in SavedGames, for StartStage checks
static int g_setupNameCount = 0;

static const int kCatalogueStageIds[] = {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 71,
                                         31, 32, 33, 34, 35, 36, 41, 42, 43, 44, 45, 46,
                                         51, 52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 66};

static long g_stageStarts = 0, g_stageStartsWithSetup = 0;

static bool IsCatalogueStage(int id) {
    for (int known : kCatalogueStageIds)
        if (known == id) return true;
    return false;
}

// Takes a snapshot of the folder at each create. All objects share the one table, so a later
// create replaces the names for earlier objects too, and a file added in between is unknown until
// then. With no match the table stays empty, and StartStage then fails for a non-null path.
static void ListSetupNames() {
    for (int i = 0; i < g_setupNameCount; ++i) free(g_setupNames[i]);
    g_setupNameCount = 0;
    _finddata_t found;
    intptr_t search = _findfirst("SavedGames\\*.lsp", &found);
    if (search == -1) return;
    do {
        if (g_setupNameCount < kMaxSetupNames) g_setupNames[g_setupNameCount++] = _strdup(found.name);
    } while (_findnext(search, &found) == 0);
    _findclose(search);
}

// The name must match in letter case too, though Windows ignores case in file names. sizeof counts
// the terminator, so sizeof kPrefix - 1 is the 11 characters of the prefix.
static bool IsListedSetupPath(const char* path) {
    static const char kPrefix[] = "SavedGames\\";
    if (strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return false;
    for (int i = 0; i < g_setupNameCount; ++i)
        if (strcmp(path + sizeof kPrefix - 1, g_setupNames[i]) == 0) return true;
    return false;
}

#include "svg.h"

// ---------------------------------------------------------------------------
// The game object: records every call, and refuses the slots never used.

class RecordingGame final : public GameInterface {
public:
    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) override {
        char quoted[600];
        ++g_stageStarts;
        if (path) ++g_stageStartsWithSetup;
        // Logged before the checks, so the call stands above the failures it causes. The checks do
        // not return, so one call can report several. A null path skips both path checks.
        LogCall("StartStage(%d, %d, %d, %d, %s)", stageId, carSlot, weather, tyre,
                path ? QuotedText(quoted, sizeof quoted, path) : "null");
        if (!IsCatalogueStage(stageId) || carSlot < 0 || carSlot > 7 || weather < 0 ||
            weather > 2 || tyre < 0 || tyre > 6)
            Fail(kCheckFailed, "StartStage with an argument out of range");
        // MAX_PATH includes the terminator, so 259 characters is the longest path accepted.
        if (path && strlen(path) >= 260) Fail(kCheckFailed, "setup path longer than MAX_PATH");
        if (path && !IsListedSetupPath(path))
            Fail(kCheckFailed, "setup path names no file of SavedGames");
    }
    void DrawText(float x, float y, const char* text) override {
        char fx[32], fy[32], quoted[1200];
        if (!text) {
            LogCall("DrawText(%s, %s, null)", FloatText(fx, sizeof fx, x), FloatText(fy, sizeof fy, y));
            Fail(kCheckFailed, "DrawText with a null text");
            return;
        }
        // Quoting gets only 272 bytes of the buffer so that the whole line fits the log. At most
        // 270 characters of quoted text, two numbers of up to 15 and 14 of name and punctuation
        // make 314, and a log line holds 319.
        LogCall("DrawText(%s, %s, %s)", FloatText(fx, sizeof fx, x), FloatText(fy, sizeof fy, y),
                QuotedText(quoted, 256 + 16, text));
        if (strlen(text) > 255) Fail(kCheckFailed, "DrawText with a text of %u characters", unsigned(strlen(text)));
        g_frame.Text(x, y, text);
    }
    void DrawPanel(float a, float b, float c, float d) override {
        char t[4][32];
        LogCall("DrawPanel(%s, %s, %s, %s)", FloatText(t[0], 32, a), FloatText(t[1], 32, b),
                FloatText(t[2], 32, c), FloatText(t[3], 32, d));
        g_frame.Panel(a, b, c, d);
    }
    void DrawHighlight(float x, float y, float width, float height) override {
        char t[4][32];
        LogCall("DrawHighlight(%s, %s, %s, %s)", FloatText(t[0], 32, x), FloatText(t[1], 32, y),
                FloatText(t[2], 32, width), FloatText(t[3], 32, height));
        g_frame.Highlight(x, y, width, height);
    }
    void SelectFont(int font) override {
        LogCall("SelectFont(%d)", font);
        g_frame.Font(font);
    }
    void SelectMenuColour(int colour) override {
        LogCall("SelectMenuColour(%d)", colour);
        g_frame.MenuColour(colour);
    }
    void SetTextColour(float red, float green, float blue, float alpha) override {
        char t[4][32];
        LogCall("SetTextColour(%s, %s, %s, %s)", FloatText(t[0], 32, red), FloatText(t[1], 32, green),
                FloatText(t[2], 32, blue), FloatText(t[3], 32, alpha));
        g_frame.TextColour(red, green, blue, alpha);
    }
    void Slot1() override { Forbidden(1); }
    void Slot3() override { Forbidden(3); }
    void Slot4() override { Forbidden(4); }
    void Slot7() override { Forbidden(7); }
    void Slot8() override { Forbidden(8); }
    void Slot9() override { Forbidden(9); }
    void Slot13() override { Forbidden(13); }
    void Slot14() override { Forbidden(14); }
    void Slot15() override { Forbidden(15); }

private:
    // Must not return. The numbered methods are declared without arguments, and in this ABI a
    // member function removes its own arguments from the stack, so a caller that had pushed some
    // would go on with its stack out of balance.
    static void Forbidden(int slot) { Fatal(kForbiddenSlot, "call on game slot %d, which the plug-in must never use", slot); }
};

// ---------------------------------------------------------------------------
// Plug-in objects by name.

enum { kMaxObjects = 16 };
// The plug-in keeps working with the address of game that it got at create, so a slot must neither
// move nor have its game rebuilt while live is true. The plugin pointer counts only while live is
// true.
struct Object {
    char name[32];
    PluginInterface* plugin;
    RecordingGame game;
    bool live;
};
static Object g_objects[kMaxObjects];
static CreatePluginFunction g_create = nullptr;

static const void* g_titles[16];
static int g_titleCount = 0;

static Object* FindObject(const char* name) {
    for (Object& object : g_objects)
        if (object.live && strcmp(object.name, name) == 0) return &object;
    Fail(kBadScript, "no live object named '%s'", name ? name : "");
    return nullptr;
}

// ---------------------------------------------------------------------------
// Script words.

static char* NextWord(char** cursor) {
    // Splits the line in place: the blank after a word becomes a terminator and the cursor moves
    // past it. From "menu car" the calls return menu, car and then null, and null again from there
    // on. The words point into the caller's line and last only as long as it does.
    char* p = *cursor;
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) {
        *cursor = p;
        return nullptr;
    }
    char* start = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    if (*p) *p++ = '\0';
    *cursor = p;
    return start;
}

// Base 0 accepts 0x10 as 16 and reads 010 as 8. The whole word must be used up, so 12x is refused.
// Null, which NextWord returns at the end of a line, is a plain failure, so callers can pass its
// result straight in.
static bool ParseInt(const char* word, long* value) {
    if (!word) return false;
    char* end = nullptr;
    *value = strtol(word, &end, 0);
    return end != word && *end == '\0';
}

static bool ParseFloat(const char* word, float* value) {
    if (!word) return false;
    // The bits are copied, not converted: 0x3F800000 gives 1.0. This lets a script name one
    // particular NaN pattern.
    if (word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        char* end = nullptr;
        unsigned long bits = strtoul(word, &end, 16);
        if (*end != '\0') return false;
        unsigned int b = static_cast<unsigned int>(bits);
        memcpy(value, &b, sizeof b);
        return true;
    }
    if (strcmp(word, "nan") == 0) { *value = static_cast<float>(NAN); return true; }
    if (strcmp(word, "inf") == 0) { *value = static_cast<float>(INFINITY); return true; }
    if (strcmp(word, "-inf") == 0) { *value = -static_cast<float>(INFINITY); return true; }
    char* end = nullptr;
    *value = static_cast<float>(strtod(word, &end));
    return end != word && *end == '\0';
}

// ---------------------------------------------------------------------------
// Files the scripts set up.

static char g_tempRoot[300] = "";

// Works from the inside out, because _rmdir removes only an empty folder.
static void RemoveTree(const char* folder) {
    char pattern[600];
    snprintf(pattern, sizeof pattern, "%s\\*", folder);
    _finddata_t found;
    intptr_t search = _findfirst(pattern, &found);
    if (search != -1) {
        do {
            // Following these two would make the recursion loop on the folder itself or climb into
            // its parent and delete there.
            if (strcmp(found.name, ".") == 0 || strcmp(found.name, "..") == 0) continue;
            char path[600];
            snprintf(path, sizeof path, "%s\\%s", folder, found.name);
            if (found.attrib & _A_SUBDIR)
                RemoveTree(path);
            else
                remove(path);
        } while (_findnext(search, &found) == 0);
        _findclose(search);
    }
    _rmdir(folder);
}

static void MakeTempDir() {
    char base[260];
    GetTempPathA(sizeof base, base);
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        // CreateDirectoryA fails if the name is taken, and the attempt number then gives the next
        // try a new one. GetTempPathA ends its path with a backslash, so the format has none.
        snprintf(g_tempRoot, sizeof g_tempRoot, "%sstandin-%lu-%lu-%u", base, GetCurrentProcessId(),
                 GetTickCount(), attempt);
        if (CreateDirectoryA(g_tempRoot, nullptr)) {
            SetCurrentDirectoryA(g_tempRoot);
            return;
        }
    }
    g_tempRoot[0] = '\0';
    Fatal(kBadScript, "cannot make a temporary folder");
}

static void LeaveTempDir() {
    if (!g_tempRoot[0]) return;
    char base[260];
    GetTempPathA(sizeof base, base);
    // Windows does not remove a folder that is a process's current one, so the host steps out
    // first.
    SetCurrentDirectoryA(base);
    RemoveTree(g_tempRoot);
    g_tempRoot[0] = '\0';
}

static void PutInt32(FILE* file, int value) { fwrite(&value, 4, 1, file); }
static void PutFloat(FILE* file, float value) { fwrite(&value, 4, 1, file); }

// Header, the records given, then an end record. The game's own bytes of
// each record are filled with a pattern that the plug-in must not read.
static void WriteBestFile(char* cursor) {
    char* path = NextWord(&cursor);
    FILE* file = path ? fopen(path, "wb") : nullptr;
    if (!file) {
        Fail(kBadScript, "bestfile: cannot write '%s'", path ? path : "");
        return;
    }
    static const unsigned char kHeader[12] = {'R', 'S', 'T', 0, 1, 0, 0, 0, 0, 0, 0, 0};
    fwrite(kHeader, 1, sizeof kHeader, file);
    for (;;) {
        char* id = NextWord(&cursor);
        if (!id) break;
        long stageId;
        float split1, split2, stageTime;
        if (!ParseInt(id, &stageId) || !ParseFloat(NextWord(&cursor), &split1) ||
            !ParseFloat(NextWord(&cursor), &split2) || !ParseFloat(NextWord(&cursor), &stageTime)) {
            // Nothing of the bad record has been written yet, so the file keeps the whole records
            // before it and still gets its end record.
            Fail(kBadScript, "bestfile: records are ID S1 S2 T");
            break;
        }
        // A record is 13 fields of 4 bytes: the id, a filler, three times and eight more fillers,
        // 52 bytes in all. The end record has the same size, so a file with two records takes 12 +
        // 2 * 52 + 52 = 168 bytes. A change to the fields here must be matched there.
        PutInt32(file, static_cast<int>(stageId));
        PutInt32(file, 0x5A5A5A5A);
        PutFloat(file, split1);
        PutFloat(file, split2);
        PutFloat(file, stageTime);
        for (int i = 0; i < 8; ++i) PutInt32(file, static_cast<int>(0xA5A5A5A5u));
    }
    unsigned char endRecord[52] = {0};
    fwrite(endRecord, 1, sizeof endRecord, file);
    fclose(file);
}

// ---------------------------------------------------------------------------
// Expectations.

static void Trim(char* text) {
    size_t n = strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\r' || text[n - 1] == '\n'))
        text[--n] = '\0';
    size_t start = 0;
    while (text[start] == ' ' || text[start] == '\t') ++start;
    // The ranges overlap, hence memmove, and the extra 1 moves the terminator too. A blank line
    // has n and start both 0 and stays an empty text.
    memmove(text, text + start, n - start + 1);
}

static bool ReadLine(FILE* script, char* line, size_t size) {
    if (!fgets(line, static_cast<int>(size), script)) return false;
    ++g_lineNumber;
    Trim(line);
    return true;
}

// Compares the block with the log, call by call and in order. It reads on to end even after a
// mismatch, since the remaining lines would otherwise be run as actions. The end of the script
// closes the block as well.
static void CheckExpectBlock(FILE* script) {
    char line[1024];
    int index = 0;
    int firstLine = g_lineNumber;
    bool mismatch = false;
    while (ReadLine(script, line, sizeof line)) {
        if (strcmp(line, "end") == 0) break;
        if (line[0] == '#' || line[0] == '\0') continue;
        if (index >= g_logCount) {
            // Only the first difference is reported, because one missing call shifts all those
            // after it.
            if (!mismatch) Fail(kCheckFailed, "expected %s, but the action made no further call", line);
            mismatch = true;
        } else if (strcmp(line, g_log[index]) != 0) {
            if (!mismatch) Fail(kCheckFailed, "call %d: expected %s, got %s", index + 1, line, g_log[index]);
            mismatch = true;
        }
        ++index;
    }
    if (mismatch) return;
    // The lines given have all matched by now, and this finds calls beyond them: with three lines
    // and five logged calls, index is 3 and g_logCount is 5.
    if (index != g_logCount || g_logOverflow)
        Fail(kCheckFailed, "expect block from line %d: %d calls expected, %d made", firstLine, index, g_logCount);
    else
        printf("  (as expected: %d calls)\n", index);
}

static void CheckExpectLine(const char* text) {
    // The position does not matter, but the whole line must be equal, not just a part of it.
    for (int i = 0; i < g_logCount; ++i)
        if (strcmp(g_log[i], text) == 0) return;
    Fail(kCheckFailed, "no call %s in the previous action", text);
}

// ---------------------------------------------------------------------------
// Random traffic: a fixed-seed generator, so that a failure can be replayed.

static unsigned long long g_random = 1;
static unsigned NextRandom() {
    // A linear congruential step, taken modulo 2^64 by unsigned overflow. The low bits of such a
    // generator repeat early, so the shift keeps the top 31. Bit 31 of the result is therefore
    // always clear.
    g_random = g_random * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(g_random >> 33);
}

static float RandomTime() {
    static const unsigned kSpecial[] = {0x00000000u, 0x80000000u, 0x7FC00000u, 0xFFC00000u,
                                        0x7F800000u, 0xFF800000u, 0x7F7FFFFFu, 0x00000001u,
                                        0x4A83126Fu, 0x4A831270u, 0x7FA00001u};
    unsigned pick = NextRandom() % 8;
    float value;
    if (pick == 0) {
        unsigned bits = kSpecial[NextRandom() % (sizeof kSpecial / sizeof kSpecial[0])];
        memcpy(&value, &bits, 4);
    } else if (pick == 1) {
        // One draw alone would leave the sign bit clear; the draw shifted by 16 fills it.
        unsigned bits = NextRandom() ^ (NextRandom() << 16);
        memcpy(&value, &bits, 4);
    } else {
        // Gives 0 to 599.999 in steps of a thousandth. Pick 2 negates it, so about one time in
        // eight is an ordinary negative number.
        value = static_cast<float>(NextRandom() % 600000) / 1000.0f;
        if (pick == 2) value = -value;
    }
    return value;
}

static void RandomTraffic(Object* object, unsigned long seed, long count) {
    g_random = seed;
    g_stageStarts = g_stageStartsWithSetup = 0;
    g_quiet = true;
    long calls[4] = {0, 0, 0, 0};
    // A failure stops the loop before the next call, so the last call made is the one that failed.
    // If an earlier action has already raised the exit code, no call is made at all.
    for (long i = 0; i < count && g_exitCode < kCheckFailed; ++i) {
        // BeginAction ran once for the whole run, so the log is emptied here for each call and
        // does not fill up. An expect block after random therefore sees the last call alone.
        g_logCount = 0;
        unsigned pick = NextRandom() % 16;
        // Of the 16 values, 9 go to input, 3 to the menu page, 2 to the results page and 2 to
        // stage results.
        if (pick < 9) {
            unsigned flags = NextRandom();
            // Bits 0 to 4 of flags are the five buttons. Bits 8 to 13 are all clear about one time
            // in 64, and the key is then Escape, code 27, which a random byte would give only one
            // time in 256.
            char key = (flags & 0x3F00) == 0 ? 27 : static_cast<char>(NextRandom());
            object->plugin->HandleMenuInput(key, flags & 1, (flags >> 1) & 1, (flags >> 2) & 1,
                                            (flags >> 3) & 1, (flags >> 4) & 1);
            ++calls[0];
        } else if (pick < 12) {
            object->plugin->DrawMenuPage();
            ++calls[1];
        } else if (pick < 14) {
            object->plugin->DrawResultsPage();
            ++calls[2];
        } else {
            object->plugin->RecordStageResult(RandomTime(), RandomTime(), RandomTime(),
                                              static_cast<int>(NextRandom()));
            ++calls[3];
        }
    }
    g_quiet = false;
    // The first number is the count asked for, the next four are calls made, so they add up to
    // less when a failure stopped the loop.
    printf("  %ld calls: %ld input, %ld menu, %ld results, %ld result records; "
           "%ld stages started, %ld with a setup file\n",
           count, calls[0], calls[1], calls[2], calls[3], g_stageStarts, g_stageStartsWithSetup);
}

// ---------------------------------------------------------------------------
// The actions.

static void RunAction(char* line, FILE* script) {
    // NextWord writes terminators into line, so BeginAction needs this copy to print the whole
    // action. It is as large as the line buffer in main, so nothing is cut off.
    char copy[1024];
    strncpy(copy, line, sizeof copy - 1);
    copy[sizeof copy - 1] = '\0';
    char* cursor = line;
    char* verb = NextWord(&cursor);
    if (!verb || verb[0] == '#') return;

    // The expect verbs and echo are handled before BeginAction, which would empty the log. An echo
    // can thus stand between an action and its expect block.
    if (strcmp(verb, "expect") == 0) return CheckExpectBlock(script);
    if (strcmp(verb, "expect-line") == 0) {
        while (*cursor == ' ') ++cursor;
        return CheckExpectLine(cursor);
    }
    if (strcmp(verb, "echo") == 0) {
        while (*cursor == ' ') ++cursor;
        printf("%s\n", cursor);
        return;
    }

    BeginAction(copy);
    if (strcmp(verb, "tempdir") == 0) {
        // g_tempRoot holds one name, so the previous folder has to go before MakeTempDir
        // overwrites it.
        LeaveTempDir();
        MakeTempDir();
        return;
    }
    if (strcmp(verb, "cd") == 0 || strcmp(verb, "mkdir") == 0 || strcmp(verb, "touch") == 0) {
        char* path = NextWord(&cursor);
        if (!path) return Fail(kBadScript, "%s needs a path", verb);
        bool ok;
        if (verb[0] == 'c') {
            ok = SetCurrentDirectoryA(path) != 0;
        } else if (verb[0] == 'm') {
            ok = _mkdir(path) == 0;
        } else {
            // Append mode creates a missing file and leaves the contents of an existing one alone.
            FILE* file = fopen(path, "ab");
            ok = file != nullptr;
            if (file) fclose(file);
        }
        if (!ok) Fail(kBadScript, "%s %s failed", verb, path);
        return;
    }
    if (strcmp(verb, "bestfile") == 0) return WriteBestFile(cursor);

    char* name = NextWord(&cursor);
    if (!name) return Fail(kBadScript, "'%s' needs an object name", verb);

    if (strcmp(verb, "create") == 0) {
        Object* slot = nullptr;
        for (Object& object : g_objects)
            if (!object.live) { slot = &object; break; }
        if (!slot || strlen(name) >= sizeof slot->name) return Fail(kBadScript, "cannot create '%s'", name);
        strcpy(slot->name, name);
        // Must come before g_create: this sets the vtable pointer of the game object, and the
        // factory may already call through it.
        new (&slot->game) RecordingGame();
        ListSetupNames();  // what the plug-in's scan can see, for the StartStage checks
        slot->plugin = g_create(&slot->game);
        // live is still false, so the slot stays free for the next create.
        if (!slot->plugin) {
            LogCall("-> null");
            return;
        }
        slot->live = true;
        LogCall("-> object");
        return;
    }

    Object* object = FindObject(name);
    if (!object) return;
    PluginInterface* plugin = object->plugin;

    if (strcmp(verb, "destroy") == 0) {
        delete plugin;
        object->live = false;
        object->plugin = nullptr;
    } else if (strcmp(verb, "title") == 0) {
        const char* title = plugin->GetMenuTitle();
        int index = 0;
        while (index < g_titleCount && g_titles[index] != title) ++index;
        // With 16 pointers stored a new one is not kept, and index + 1 logs it as 17.
        if (index == g_titleCount && g_titleCount < 16) g_titles[g_titleCount++] = title;
        char quoted[600];
        LogCall("-> %s (title pointer %d)", title ? QuotedText(quoted, sizeof quoted, title) : "null",
                index + 1);
    } else if (strcmp(verb, "menu") == 0) {
        // The drawing reaches g_frame through the game object during the plug-in's call, so Begin
        // and End have to enclose that call.
        g_frame.Begin("menu");
        plugin->DrawMenuPage();
        g_frame.End();
    } else if (strcmp(verb, "results") == 0) {
        g_frame.Begin("results");
        plugin->DrawResultsPage();
        g_frame.End();
    } else if (strcmp(verb, "input") == 0) {
        long key = 0;
        bool up = false, down = false, left = false, right = false, select = false;
        for (char* word; (word = NextWord(&cursor)) != nullptr;) {
            // A key= word that ParseInt refuses falls through to the last branch and is reported
            // as unknown. A bad word returns before the plug-in is called.
            if (strncmp(word, "key=", 4) == 0 && ParseInt(word + 4, &key)) continue;
            if (strcmp(word, "up") == 0) up = true;
            else if (strcmp(word, "down") == 0) down = true;
            else if (strcmp(word, "left") == 0) left = true;
            else if (strcmp(word, "right") == 0) right = true;
            else if (strcmp(word, "select") == 0) select = true;
            else return Fail(kBadScript, "input: unknown word '%s'", word);
        }
        plugin->HandleMenuInput(static_cast<char>(key), up, down, left, right, select);
    } else if (strcmp(verb, "result") == 0) {
        float split1, split2, stageTime;
        long extra = 0;
        if (!ParseFloat(NextWord(&cursor), &split1) || !ParseFloat(NextWord(&cursor), &split2) ||
            !ParseFloat(NextWord(&cursor), &stageTime))
            return Fail(kBadScript, "result needs three times");
        char* word = NextWord(&cursor);
        if (word && !ParseInt(word, &extra)) return Fail(kBadScript, "result: bad fourth argument");
        plugin->RecordStageResult(split1, split2, stageTime, static_cast<int>(extra));
    } else if (strcmp(verb, "eventA") == 0 || strcmp(verb, "eventB") == 0 || strcmp(verb, "eventC") == 0) {
        long v[3] = {0, 0, 0};
        // The last letter of the verb decides both how many numbers are read and which method gets
        // them.
        int needed = verb[5] == 'A' ? 1 : 3;
        for (int i = 0; i < needed; ++i)
            if (!ParseInt(NextWord(&cursor), &v[i])) return Fail(kBadScript, "%s needs %d numbers", verb, needed);
        if (verb[5] == 'A') plugin->OnHostEventA(static_cast<int>(v[0]));
        else if (verb[5] == 'B') plugin->OnHostEventB(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
        else plugin->OnHostEventC(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
    } else if (strcmp(verb, "random") == 0) {
        long seed, count;
        if (!ParseInt(NextWord(&cursor), &seed) || !ParseInt(NextWord(&cursor), &count))
            return Fail(kBadScript, "random needs a seed and a count");
        RandomTraffic(object, static_cast<unsigned long>(seed), count);
    } else {
        Fail(kBadScript, "unknown action '%s'", verb);
    }
}

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(OnCrash);
    setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    int arg = 1;
    if (arg + 1 < argc && strcmp(argv[arg], "--frames") == 0) {
        g_frame.SetFolder(argv[arg + 1]);
        arg += 2;
    }
    if (arg >= argc) {
        fprintf(stderr, "usage: standin-host.exe [--frames DIR] PLUGIN.dll [SCRIPT]\n");
        return kBadScript;
    }
    const char* dllPath = argv[arg++];
    FILE* script = arg < argc ? fopen(argv[arg], "r") : stdin;
    if (!script) {
        fprintf(stderr, "cannot open script %s\n", argv[arg]);
        return kBadScript;
    }
    void* module = LoadLibraryA(dllPath);
    if (!module) Fatal(kNoPlugin, "LoadLibraryA(%s) failed, error %lu", dllPath, GetLastError());
    g_create = reinterpret_cast<CreatePluginFunction>(GetProcAddress(module, "VNK_CreatePlugin"));
    if (!g_create) Fatal(kNoPlugin, "%s has no export VNK_CreatePlugin", dllPath);
    printf("loaded %s\n", dllPath);

    char line[1024];
    while (ReadLine(script, line, sizeof line)) RunAction(line, script);

    // Objects go before the temporary folder, so their destructors still run with that folder in
    // place.
    for (Object& object : g_objects)
        if (object.live) delete object.plugin;
    LeaveTempDir();
    printf("%s\n", g_exitCode == kOk ? "host: all well" : "host: FAILED");
    fflush(stdout);
    return g_exitCode;
}
