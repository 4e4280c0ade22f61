#include "Tool.h"

#include <cstring>

#include "Report.h"
#include "text/TextBuilder.h"
#include "version/Version.h"

namespace {

// At most 79 characters a line: an 80-column console does not wrap them.
const char kUsage[] =
    "usage: tollvane-bests [PATH]            the personal bests, rally by rally\n"
    "       tollvane-bests MINE OTHER        two files' stage times side by side\n"
    "       tollvane-bests --csv [PATH [OTHER]]      the same, for a spreadsheet\n"
    "       tollvane-bests --records [PATH [OTHER]]  each file record by record\n"
    "       tollvane-bests --html [PATH [OTHER]]     the same, as a web page\n"
    "       tollvane-bests --help | /? | -h | --version\n"
    "PATH is the game's results file, SavedGames\\pfresult.rst, or the game's\n"
    "folder; a file or a folder dropped on tollvane-bests is its PATH. Without\n"
    "PATH it reads SavedGames\\pfresult.rst in the current folder or else in its\n"
    "own folder: a copy in the game's folder starts with a double-click.\n"
    "On Windows /csv, /records, /html and /version work as well. After -- every\n"
    "argument is a PATH, even one that begins with - or /.\n"
    "Exit status: 0 no problems, 1 problems (listed), 2 no personal-best file,\n"
    "or a wrong command line.\n";

struct CommandLine {
    bool help = false, version = false, records = false, csv = false, html = false;
    const char* unknown = nullptr;  // the first option of no meaning
    const char* wrong = nullptr;    // why the line is wrong, with the usage
    char* paths[2] = {nullptr, nullptr};
    int pathCount = 0;
};

// The arguments one by one. On Windows a " inside an argument ends it:
// cmd turns "C:\Game\" into C:\Game" (the backslash escapes the closing
// quote), and "C:\Game\" "D:\Friend\" into one argument, C:\Game" D:\Friend".
// No Windows name holds a ", so there it ends the path; the spaces after it
// go, and what follows is the next argument (nothing is no argument).
// Elsewhere a " is a letter of a name like any other.
class Arguments {
public:
    Arguments(int argc, char** argv, bool windows) : argc_(argc), argv_(argv), windows_(windows) {}

    char* Next() {
        for (;;) {
            char* word = rest_;
            rest_ = nullptr;
            if (!word) {
                if (next_ >= argc_) return nullptr;
                word = argv_[next_++];
            }
            char* quote = windows_ ? std::strchr(word, '"') : nullptr;
            if (!quote) return word;
            *quote = '\0';
            char* rest = quote + 1;
            while (*rest == ' ' || *rest == '\t') ++rest;
            if (*rest != '\0') rest_ = rest;
            if (*word != '\0') return word;
        }
    }

private:
    int argc_;
    char** argv_;
    bool windows_;
    int next_ = 1;
    char* rest_ = nullptr;
};

bool Is(const char* a, const char* option) { return std::strcmp(a, option) == 0; }

// An option's name in any case of its letters, as Windows' own commands
// take /CSV and /csv alike.
bool IsAnyCase(const char* a, const char* option) {
    for (;; ++a, ++option) {
        const char c = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (c != *option) return false;
        if (c == '\0') return true;
    }
}

CommandLine Read(int argc, char** argv, bool windows) {
    CommandLine line;
    Arguments arguments(argc, argv, windows);
    bool options = true;
    int paths = 0;
    for (char* a; (a = arguments.Next()) != nullptr;) {
        // On Windows, /csv as cmd's users type options; /Games\x is a path.
        const bool slashed = windows && a[0] == '/' && std::strpbrk(a + 1, "/\\.:") == nullptr && a[1] != '\0';
        const char* name = slashed ? a + 1 : a[0] == '-' && a[1] == '-' ? a + 2 : nullptr;
        const auto named = [&](const char* option) { return name && (slashed ? IsAnyCase(name, option) : Is(name, option)); };
        if (options && Is(a, "--")) {
            options = false;
        } else if (options && (Is(a, "-h") || Is(a, "/?") || named("help"))) {
            line.help = true;
        } else if (options && named("version")) {
            line.version = true;
        } else if (options && named("records")) {
            line.records = true;
        } else if (options && named("csv")) {
            line.csv = true;
        } else if (options && named("html")) {
            line.html = true;
        } else if (options && ((a[0] == '-' && a[1] != '\0') || slashed)) {
            if (!line.unknown) line.unknown = a;
        } else {
            if (paths < 2) line.paths[paths] = a;
            ++paths;
        }
    }
    line.pathCount = paths < 2 ? paths : 2;
    if (paths > 2) line.wrong = "at most two files at a time, MINE and OTHER";
    if (line.records + line.csv + line.html > 1) line.wrong = "one output at a time: --csv, --records or --html";
    if ((line.help || line.version) && (paths > 0 || line.records || line.csv || line.html || (line.help && line.version)))
        line.wrong = "--help and --version stand alone";
    return line;
}

// "tollvane-bests: cannot open PATH: WHY" on one line where it fits; else
// the path on a line of its own and the reason after it.
void SayCannotOpen(Out& out, const char* path, const char* why, const char* more = "") {
    const char* lead = "tollvane-bests: cannot open";
    if (Columns(lead) + 1 + Columns(path) + 2 + Columns(why) + Columns(more) <= kLineWidth) {
        Line(out, true, 2).Add(lead).Add(" ").Whole(path).Add(": ").Add(why).Add(more).Write();
        return;
    }
    Line(out, true).Add(lead).Write();
    Line(out, true, 2).Add("  ").Whole(path).Add(":").Write();
    Line(out, true, 2).Add("  ").Add(why).Add(more).Write();
}

// Why `file` could not be read, in the player's words.
void SayWhyNot(Out& out, const Found& found, const BestsFile& file, const char* given) {
    if (!given && found.failure == OpenFailure::kMissing) {
        Line(out, true).Add("tollvane-bests: found no results file. It looked for").Write();
        for (const Text& looked : found.looked)
            if (*looked.Get() != '\0') Line(out, true, 2).Add("  ").Whole(looked.Get()).Write();
        Line(out, true)
            .Add("Start tollvane-bests in the game's folder (a copy there starts with a double-click), or drop "
                 "the results file or the game's folder on it, or give either: tollvane-bests PATH")
            .Write();
        return;
    }
    const char* path = file.path.Get();
    char number[16];
    switch (found.failure) {
    case OpenFailure::kMissing:
        SayCannotOpen(out, path, found.aFolder ? "a folder without SavedGames\\pfresult.rst or pfresult.rst"
                                               : "there is no such file");
        return;
    case OpenFailure::kFolder: SayCannotOpen(out, path, "it is a folder"); return;
    case OpenFailure::kHeld:
        // The game writing the file and a program that lets no one read it
        // give the same error: which one it is, the tool cannot know.
        SayCannotOpen(out, path, "another program holds it open");
        Line(out, true)
            .Add("It is writing to it, or it lets no one read it (the game, a virus scanner or a backup "
                 "tool). While it does, the plug-in would see no personal bests either.")
            .Write();
        return;
    case OpenFailure::kRefused: SayCannotOpen(out, path, "access to it is refused"); return;
    case OpenFailure::kNotAFile: SayCannotOpen(out, path, "it is a device or a pipe, not a file on disk"); return;
    case OpenFailure::kTooLong:
        SayCannotOpen(out, path, "the path is longer than Windows allows (32,767 characters)");
        return;
    case OpenFailure::kOther:
    case OpenFailure::kNone:
        SayCannotOpen(out, path, "error ", TextBuilder(number).Add(found.error).Text());
        return;
    }
}

// What a file that is no personal-best file is, in one line.
void SayNotABestsFile(Out& out, const Analysis& analysis) {
    Line line(out, true, 2);
    line.Add("tollvane-bests: ").Whole(analysis.file->path.Get());
    switch (analysis.verdict) {
    case Verdict::kProgram: line.Add(" is a Windows program or DLL, not a personal-best file"); break;
    case Verdict::kZip: line.Add(" is a zip file, not a personal-best file"); break;
    case Verdict::kNotRecords:
    case Verdict::kBestsFile: line.Add(" does not look like a personal-best file"); break;
    }
    line.Write();
}

// One run: the command line, the files it read and what they hold, kept
// for the page that the closing prompt may offer.
struct Session {
    System& system;
    Out out;
    CommandLine line;
    List<RallyEntry> rallies;
    BestsFile files[2];
    Analysis analyses[2];
    int count = 0;     // files read and analysed
    bool read = false; // all of them: a page can be made

    Session(System& system, bool colours) : system(system), out{system, colours, nullptr, false, {}} {}

    int Run(int argc, char** argv);
    int Write(bool html);
};

int Session::Run(int argc, char** argv) {
    line = Read(argc, argv, system.Separator() == '\\');
    if (line.unknown) {
        Line(out, true, 2).Add("tollvane-bests: unknown option ").Whole(line.unknown)
            .Add(" (tollvane-bests --help lists the options)").Write();
        return kExitNoReport;
    }
    if (line.wrong) {
        Line(out, true, 2).Add("tollvane-bests: ").Add(line.wrong).Write();
        system.Write(kUsage, true);
        return kExitNoReport;
    }
    if (line.help) {
        system.Write(kUsage, false);
        return kExitNoProblems;
    }
    if (line.version) {
        system.Write("tollvane-bests " TOLLVANE_VERSION "\n", false);
        return kExitNoProblems;
    }
    if (!BuildRallyCatalogue(rallies)) {
        Line(out, true).Add("tollvane-bests: out of memory").Write();
        return kExitNoReport;
    }
    const int wanted = line.pathCount > 0 ? line.pathCount : 1;
    for (count = 0; count < wanted; ++count) {
        Found found;
        FindAndRead(system, line.paths[count], files[count], found);
        if (found.failure != OpenFailure::kNone) {
            SayWhyNot(out, found, files[count], line.paths[count]);
            return kExitNoReport;
        }
        if (found.noMemory || !Analyse(files[count], rallies, analyses[count])) {
            Line(out, true, 2).Add("tollvane-bests: out of memory reading ").Whole(files[count].path.Get()).Write();
            return kExitNoReport;
        }
        if (analyses[count].verdict != Verdict::kBestsFile) {
            SayNotABestsFile(out, analyses[count]);
            return kExitNoReport;
        }
    }
    read = true;
    return Write(line.html);
}

// The output the command line asks for, or the page; the exit status.
int Session::Write(bool html) {
    int problems = 0;
    const Analysis* second = count == 2 ? &analyses[1] : nullptr;
    if (html)
        problems = WriteHtml(out, analyses[0], second);
    else if (line.records)
        for (int i = 0; i < count; ++i) problems += WriteRecords(out, analyses[i]);
    else if (line.csv)
        problems = WriteCsv(out, analyses[0], second);
    else if (second)
        problems = WriteComparison(out, analyses[0], *second);
    else
        problems = WriteReport(out, analyses[0]);
    return problems > 0 ? kExitProblems : kExitNoProblems;
}

// Waits for Enter (or the end of the input); true where `page` was pressed
// first.
bool WaitForEnter(System& system, bool offersPage) {
    for (;;) {
        const int key = system.ReadKey();
        if (key < 0 || key == '\r' || key == '\n') return false;
        if (offersPage && (key == 'p' || key == 'P')) return true;
    }
}

// The page of what the window showed, into the temporary folder and the
// browser; says where, or why not.
void OpenPage(Session& session) {
    Out& out = session.out;
    List<char> page;
    out.page = &page;
    out.noMemory = false;
    session.Write(true);
    out.page = nullptr;
    Text where;
    const PageOpened opened = out.noMemory ? PageOpened::kNotWritten
                                           : session.system.OpenPage(page.begin(), page.Count(), where);
    Line(out).Write();
    Line said(out, false, 2);
    switch (opened) {
    case PageOpened::kOpened: said.Add("The page is ").Whole(where.Get()).Add(", open in your browser."); break;
    case PageOpened::kNotOpened:
        said.Add("The page is ").Whole(where.Get()).Add(", but no browser opened it: open it yourself.");
        break;
    case PageOpened::kNotWritten: said.Add("The page could not be written in ").Whole(where.Get()).Add("."); break;
    case PageOpened::kNoPlace: said.Add("There is no temporary folder to write the page in."); break;
    }
    said.Write();
}

}  // namespace

int RunBests(int argc, char** argv, System& system) {
    const ConsoleFacts facts = system.Console();
    Session session(system, facts.outputIsConsole);
    const int status = session.Run(argc, argv);
    if (!WaitsForEnter(facts)) return status;
    // A window of its own, which closes with the program: the report
    // stays while the player reads it, and can be had as a page.
    const bool offersPage = session.read && !session.line.html;
    Line(session.out).Write();
    Line(session.out).Add(offersPage ? "Press Enter to close this window, or P to see this as a page in your browser."
                                     : "Press Enter to close this window.")
        .Write();
    if (!WaitForEnter(system, offersPage)) return status;
    OpenPage(session);
    Line(session.out).Add("Press Enter to close this window.").Write();
    WaitForEnter(system, false);
    return status;
}
