/*
 * Builds the files and folders a script asks for, inside a temporary folder that is also the
 * process's current folder, so relative paths in later actions land there. SetTempRoot has to come
 * before MakeTempDir to affect where that folder is made. MakeTempDir first leaves any earlier
 * folder, and LeaveTempDir steps out of the folder before removing it. The actions take their
 * words from the cursor and report a failure instead of returning one.
 */
#include "Fixtures.h"

#include <corecrt_io.h>
#include <direct.h>
#include <stdio.h>
#include <string.h>

#include "Report.h"
#include "Words.h"
#include "win32.h"

namespace fixtures {

namespace {

// Empty while there is no temporary folder; LeaveTempDir then does nothing.
char tempRoot[300] = "";
char base[260] = "";  // where temporary folders are made; empty: the user's
bool keepTemp = false;  // left at the end, not removed

const char* Base(char (&buffer)[260]) {
    if (base[0]) return base;
    GetTempPathA(sizeof buffer, buffer);
    return buffer;
}

// Empties the folder depth first, because _rmdir removes only an empty one.
void RemoveTree(const char* folder) {
    char pattern[600];
    snprintf(pattern, sizeof pattern, "%s\\*", folder);
    _finddata_t found;
    intptr_t search = _findfirst(pattern, &found);
    if (search != -1) {
        do {
            // Every listing holds these two; following them would recurse into the same folder or
            // climb to its parent.
            if (strcmp(found.name, ".") == 0 || strcmp(found.name, "..") == 0) continue;
            char path[600];
            snprintf(path, sizeof path, "%s\\%s", folder, found.name);
            if (found.attrib & _A_SUBDIR)
                RemoveTree(path);
            else
                remove(path);
        } while (_findnext(search, &found) == 0);
        // An open search keeps the folder in use, so it is closed before _rmdir.
        _findclose(search);
    }
    _rmdir(folder);
}

void PutInt32(FILE* file, int value) { fwrite(&value, 4, 1, file); }
void PutFloat(FILE* file, float value) { fwrite(&value, 4, 1, file); }

}  // namespace

void SetTempRoot(const char* root, bool keep) {
    keepTemp = keep;
    const size_t length = strlen(root);
    // Base's result is joined directly to a name, so it must end in a separator. An empty root
    // stays empty, which selects the user's folder.
    snprintf(base, sizeof base, "%s%s", root, length && root[length - 1] != '\\' ? "\\" : "");
}

void MakeTempDir() {
    LeaveTempDir();
    char buffer[260];
    const char* where = Base(buffer);
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        snprintf(tempRoot, sizeof tempRoot, "%sstandin-%lu-%lu-%u", where, GetCurrentProcessId(),
                 GetTickCount(), attempt);
        // Creation fails if the name exists, so a folder already there is never adopted; the next
        // attempt number gives a new name.
        if (CreateDirectoryA(tempRoot, nullptr)) {
            SetCurrentDirectoryA(tempRoot);
            return;
        }
    }
    // Forgets the last name tried, which was not created here and must not be removed.
    tempRoot[0] = '\0';
    report::Fatal(kBadScript, "cannot make a temporary folder");
}

void LeaveTempDir() {
    if (!tempRoot[0]) return;
    char buffer[260];
    // Windows does not remove a folder that is a process's current one.
    SetCurrentDirectoryA(Base(buffer));
    if (!keepTemp) RemoveTree(tempRoot);
    tempRoot[0] = '\0';
}

namespace {

// The path an action names, or null after reporting that it names none.
const char* PathOf(char* cursor, const char* verb) {
    const char* path = NextWord(&cursor);
    if (!path) report::Fail(kBadScript, "%s needs a path", verb);
    return path;
}

}  // namespace

void ChangeFolder(char* cursor, const char* verb) {
    const char* path = PathOf(cursor, verb);
    if (path && !SetCurrentDirectoryA(path)) report::Fail(kBadScript, "%s %s failed", verb, path);
}

void MakeFolder(char* cursor, const char* verb) {
    const char* path = PathOf(cursor, verb);
    if (path && _mkdir(path) != 0) report::Fail(kBadScript, "%s %s failed", verb, path);
}

void TouchFile(char* cursor, const char* verb) {
    const char* path = PathOf(cursor, verb);
    if (!path) return;
    // Append mode creates a missing file and leaves the contents of an existing one alone.
    FILE* file = fopen(path, "ab");
    if (!file) return report::Fail(kBadScript, "%s %s failed", verb, path);
    fclose(file);
}

// Header, the records given, then an end record. The game's own bytes of
// each record are filled with a pattern that the plug-in must not read.
void WriteBestFile(char* cursor) {
    char* path = NextWord(&cursor);
    FILE* file = path ? fopen(path, "wb") : nullptr;
    if (!file) return report::Fail(kBadScript, "bestfile: cannot write '%s'", path ? path : "");
    static const unsigned char kHeader[12] = {'R', 'S', 'T', 0, 1, 0, 0, 0, 0, 0, 0, 0};
    fwrite(kHeader, 1, sizeof kHeader, file);
    for (;;) {
        char* id = NextWord(&cursor);
        if (!id) break;
        long stageId;
        float split1, split2, stageTime;
        if (!ParseInt(id, &stageId) || !ParseFloat(NextWord(&cursor), &split1) ||
            !ParseFloat(NextWord(&cursor), &split2) || !ParseFloat(NextWord(&cursor), &stageTime)) {
            // Earlier records stay, and the end record is still written after them.
            report::Fail(kBadScript, "bestfile: records are ID S1 S2 T");
            break;
        }
        PutInt32(file, static_cast<int>(stageId));
        PutInt32(file, 0x5A5A5A5A);
        PutFloat(file, split1);
        PutFloat(file, split2);
        PutFloat(file, stageTime);
        // These 32 bytes bring a record to 52: 4 for the id, 4 of pattern, 12 for the times. The
        // end record has the same size, so two records make a file of 12 + 104 + 52 = 168 bytes.
        for (int i = 0; i < 8; ++i) PutInt32(file, static_cast<int>(0xA5A5A5A5u));
    }
    unsigned char endRecord[52] = {0};
    fwrite(endRecord, 1, sizeof endRecord, file);
    fclose(file);
}

}  // namespace fixtures
