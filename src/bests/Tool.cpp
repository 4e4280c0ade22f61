#include "Tool.h"

#include <cstring>

#include "Report.h"
#include "version/Version.h"

namespace {

// At most 79 characters a line: an 80-column console does not wrap them.
const char kUsage[] =
    "usage: tollvane-bests [PATH]            the personal bests, rally by rally\n"
    "       tollvane-bests MINE OTHER        two files' stage times side by side\n"
    "       tollvane-bests --csv [PATH [OTHER]]   the same, for a spreadsheet\n"
    "       tollvane-bests --records [PATH]  the file record by record\n"
    "       tollvane-bests --help | /? | -h | --version\n"
    "PATH is the game's results file, SavedGames\\pfresult.rst, or the game's\n"
    "folder; a file or a folder dropped on tollvane-bests is its PATH. Without\n"
    "PATH it reads SavedGames\\pfresult.rst in the current folder or else in its\n"
    "own folder: a copy in the game's folder starts with a double-click.\n"
    "Exit status: 0 no problems, 1 problems (listed), 2 no personal-best file,\n"
    "or a wrong command line.\n";

struct CommandLine {
    bool help = false, version = false, records = false, csv = false, wrong = false;
    const char* unknown = nullptr;  // the first option of no meaning
    char* paths[2] = {nullptr, nullptr};
    int pathCount = 0;
};

CommandLine Read(int argc, char** argv) {
    CommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        char* a = argv[i];
        if (options && std::strcmp(a, "--") == 0) {
            options = false;
        } else if (options && (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "/?") == 0)) {
            line.help = true;
        } else if (options && std::strcmp(a, "--version") == 0) {
            line.version = true;
        } else if (options && std::strcmp(a, "--records") == 0) {
            line.records = true;
        } else if (options && std::strcmp(a, "--csv") == 0) {
            line.csv = true;
        } else if (options && a[0] == '-' && a[1] != '\0') {
            if (!line.unknown) line.unknown = a;
        } else if (line.pathCount < 2) {
            // cmd's pitfall: in "C:\Games\Rally\" the last backslash escapes
            // the closing quote, which stays at the end of the argument. No
            // Windows name ends in a quote: it is the folder's.
            const size_t length = std::strlen(a);
            if (length > 1 && a[length - 1] == '"') a[length - 1] = '\0';
            line.paths[line.pathCount++] = a;
        } else {
            line.wrong = true;
        }
    }
    if (line.records && line.csv) line.wrong = true;
    // --help and --version stand alone.
    if ((line.help || line.version) && (line.pathCount > 0 || line.records || line.csv)) line.wrong = true;
    return line;
}

// A message on standard error, piece by piece: a path in it is never cut.
void Say(System& system, const char* a, const char* b = "", const char* c = "", const char* d = "") {
    for (const char* piece : {"tollvane-bests: ", a, b, c, d, "\n"}) system.Write(piece, true);
}

// "cannot open PATH: WHY" on one line where it fits 80 columns; else the
// path on a line of its own and the reason on the next.
void SayCannotOpen(System& system, const char* path, const char* why, const char* more = "") {
    const char* lead = "tollvane-bests: cannot open ";
    const bool fits = Columns(lead) + Columns(path) + 2 + Columns(why) + Columns(more) <= kLineWidth;
    for (const char* piece : {fits ? lead : "tollvane-bests: cannot open\n  ", path, fits ? ": " : ":\n  ", why, more, "\n"})
        system.Write(piece, true);
}

// Why `file` could not be read, in the player's words.
void SayWhyNot(System& system, const Found& found, const BestsFile& file, const char* given) {
    if (!given && found.failure == OpenFailure::kMissing) {
        Say(system, "found no results file. It looked for");
        for (const Text& looked : found.looked) {
            if (*looked.Get() == '\0') continue;
            for (const char* piece : {"  ", looked.Get(), "\n"}) system.Write(piece, true);
        }
        system.Write("Start tollvane-bests in the game's folder (a copy there starts with a\n"
                     "double-click), or drop the results file or the game's folder on it, or\n"
                     "give either: tollvane-bests PATH\n",
                     true);
        return;
    }
    char number[16];
    switch (found.failure) {
    case OpenFailure::kMissing:
        if (found.aFolder)
            SayCannotOpen(system, file.path.Get(), "a folder without SavedGames\\pfresult.rst or pfresult.rst");
        else
            SayCannotOpen(system, file.path.Get(), "there is no such file");
        return;
    case OpenFailure::kFolder: SayCannotOpen(system, file.path.Get(), "it is a folder"); return;
    case OpenFailure::kHeld:
        SayCannotOpen(system, file.path.Get(), "another program holds it open for writing");
        system.Write("(the game, perhaps). While it does, the plug-in would show no personal bests\n"
                     "either.\n",
                     true);
        return;
    case OpenFailure::kRefused: SayCannotOpen(system, file.path.Get(), "access to it is refused"); return;
    case OpenFailure::kNotAFile:
        SayCannotOpen(system, file.path.Get(), "it is a device or a pipe, not a file on disk");
        return;
    case OpenFailure::kTooLong:
        SayCannotOpen(system, file.path.Get(), "the path is longer than Windows allows (32,767 characters)");
        return;
    case OpenFailure::kOther:
    case OpenFailure::kNone:
        SayCannotOpen(system, file.path.Get(), "error ", TextBuilder(number).Add(found.error).Text());
        return;
    }
}

int Run(int argc, char** argv, System& system, bool colours) {
    const CommandLine line = Read(argc, argv);
    if (line.unknown) {
        Say(system, "unknown option ", line.unknown, " (tollvane-bests --help lists the options)");
        return 2;
    }
    if (line.wrong) {
        system.Write(kUsage, true);
        return 2;
    }
    if (line.help) {
        system.Write(kUsage, false);
        return 0;
    }
    if (line.version) {
        system.Write("tollvane-bests " TOLLVANE_VERSION "\n", false);
        return 0;
    }
    Out out{system, colours, {}};
    List<RallyEntry> rallies;
    if (!BuildRallyCatalogue(rallies)) {
        Say(system, "out of memory");
        return 2;
    }
    BestsFile files[2];
    Analysis analyses[2];
    const int count = line.pathCount > 0 ? line.pathCount : 1;
    for (int i = 0; i < count; ++i) {
        Found found;
        FindAndRead(system, line.paths[i], files[i], found);
        if (found.failure != OpenFailure::kNone) {
            SayWhyNot(system, found, files[i], line.paths[i]);
            return 2;
        }
        if (found.noMemory || !Analyse(files[i], rallies, analyses[i])) {
            WritePathLine(out, true, "tollvane-bests: out of memory reading", files[i].path.Get());
            return 2;
        }
        if (!line.records && analyses[i].notABestsFile) {
            WritePathLine(out, true, "tollvane-bests:", files[i].path.Get(), " does not look like a personal-best file");
            return 2;
        }
    }
    int problems = 0;
    if (line.records)
        for (int i = 0; i < count; ++i) problems += WriteRecords(out, analyses[i]);
    else if (line.csv)
        problems = WriteCsv(out, analyses[0], count == 2 ? &analyses[1] : nullptr);
    else if (count == 2)
        problems = WriteComparison(out, analyses[0], analyses[1]);
    else
        problems = WriteReport(out, analyses[0]);
    return problems > 0 ? 1 : 0;
}

}  // namespace

int RunBests(int argc, char** argv, System& system) {
    const ConsoleFacts facts = system.Console();
    const int status = Run(argc, argv, system, facts.outputIsConsole);
    if (WaitsForEnter(facts)) system.WaitForEnter();
    return status;
}
