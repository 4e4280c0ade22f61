#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include "bests/Analysis.h"
#include "bests/Line.h"
#include "bests/Tool.h"
#include "support/FakeBestsSystem.h"
#include "support/FloatCheck.h"
#include "support/Records.h"
#include "version/Version.h"

namespace {

int RunTool(FakeBestsSystem& system, std::vector<const char*> args) {
    args.insert(args.begin(), "tollvane-bests");
    return RunBests(static_cast<int>(args.size()), const_cast<char**>(args.data()), system);
}

std::string FileOf(const std::string& records) { return HeaderBytes() + records + std::string(52, '\0'); }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

// A double-click or a drop gives the program a console of its own, which
// closes with it: only then does it ask for Enter.
TEST(Bests, WaitsForEnterOnlyInAConsoleOfItsOwn) {
    const struct {
        const char* what;
        ConsoleFacts facts;
        bool waits;
    } kCases[] = {
        {"a console of its own (double-click, drop)", {true, true, 1}, true},
        {"started from a shell, which shares the console", {true, true, 2}, false},
        {"a shell and more", {true, true, 3}, false},
        {"standard output a pipe", {true, false, 1}, false},
        {"standard input redirected", {false, true, 1}, false},
        {"no console at all", {false, false, 0}, false},
        {"a console whose process list could not be read", {true, true, 0}, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(WaitsForEnter(c.facts), c.waits) << c.what;
        // The same through a whole run, on success and on a missing file.
        for (bool found : {true, false}) {
            FakeBestsSystem system;
            system.facts = c.facts;
            if (found) system.files["SavedGames\\pfresult.rst"] = FileOf(RecordBytes(10));
            const int status = RunTool(system, {});
            EXPECT_EQ(status, found ? 0 : 2) << c.what;
            EXPECT_EQ(system.waits, c.waits ? 1 : 0) << c.what << (found ? ", found" : ", not found");
        }
    }
}

// The pages' rule: above 0 red, 0 or below green.
TEST(Bests, DifferenceColours) {
    const struct {
        double difference;
        Colour colour;
    } kCases[] = {{1.5, Colour::kSlower},      {1e-45, Colour::kSlower},  {0.0, Colour::kNotSlower},
                  {-0.0, Colour::kNotSlower},  {-0.001, Colour::kNotSlower}, {-90.0, Colour::kNotSlower}};
    for (const auto& c : kCases) EXPECT_EQ(DifferenceColour(fbits::Difference{0, 0, BitsOf(c.difference)}), c.colour) << c.difference;
}

// A rally's sum of bests: the stage times added as floats in stage order,
// and none at all while a stage has no time (no record, 0, or a fault): a
// missing time never counts as 0.
TEST(Bests, SumOfBestsNeedsEveryStage) {
    List<RallyEntry> rallies;
    ASSERT_TRUE(BuildRallyCatalogue(rallies));
    int at = 0;
    while (at < rallies.Count() && rallies[at].stages[0].stageId != 10) ++at;
    ASSERT_LT(at, rallies.Count());
    // Finland's bests (stages 10 to 15) in the analysis of a file.
    const auto finland = [&](const BestsFile& file, Analysis& analysis) -> const RallyBests& {
        EXPECT_TRUE(Analyse(file, rallies, analysis));
        return analysis.rallies[at];
    };
    const auto load = [](BestsFile& file, const std::string& records) {
        FakeBestsSystem system;
        system.files["f.rst"] = FileOf(records);
        Found found;
        FindAndRead(system, "f.rst", file, found);
        return found.failure == OpenFailure::kNone;
    };
    std::string all;
    for (int id = 10; id <= 15; ++id) all += RecordBytes(id, 30, 60, id == 10 ? 4194304.0f : 0.25f);
    BestsFile complete;
    ASSERT_TRUE(load(complete, all));
    Analysis analysed;
    const RallyBests& sum = finland(complete, analysed);
    EXPECT_TRUE(sum.summed);
    // 2^22 + 0.25 is a tie that rounds to 2^22, five times over: rounded
    // once, the sum would be 4194305.25's float, 4194305.
    EXPECT_EQ(sum.sum, 4194304.0f);
    const struct {
        const char* what;
        int32_t id;
        float stageTime;
    } kGaps[] = {{"no record of Finland 6", 99, 0.5f}, {"Finland 6 without a time", 15, 0.0f},
                 {"Finland 6 below 0", 15, -0.5f}};
    for (const auto& gap : kGaps) {
        std::string records;
        for (int id = 10; id <= 14; ++id) records += RecordBytes(id, 30, 60, 90);
        records += RecordBytes(gap.id, 30, 60, gap.stageTime);
        BestsFile file;
        ASSERT_TRUE(load(file, records)) << gap.what;
        Analysis analysis;
        const RallyBests& bests = finland(file, analysis);
        EXPECT_FALSE(bests.summed) << gap.what;
        EXPECT_EQ(fbits::Of(bests.sum), 0u) << gap.what;
    }
}

// The records list and the report find the same problems, one analysis for
// both: a stage twice, a stage in no rally (twice), times with faults (one
// in a later record of a stage, which the plug-in never shows: no problem)
// and a file cut in a record.
TEST(Bests, RecordsAndReportCountTheSameProblems) {
    const std::string records = RecordBytes(10, 30, 60, -1.0f) + RecordBytes(99) + RecordBytes(10, 30, 60, NAN) +
                                RecordBytes(11, NAN, 60, 1e9f) + RecordBytes(99);
    const std::string file = HeaderBytes() + records + RecordBytes(12).substr(0, 20);
    const auto count = [](const std::string& text, const std::string& mark) {
        int found = 0;
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++found;
        return found;
    };
    FakeBestsSystem listed, reported;
    listed.files["f.rst"] = reported.files["f.rst"] = file;
    EXPECT_EQ(RunTool(listed, {"--records", "f.rst"}), 1);
    EXPECT_EQ(RunTool(reported, {"f.rst"}), 1);
    // The ending, Finland 1 twice and below 0, the unknown stage, Finland 2's
    // check point 1 and its stage time.
    EXPECT_EQ(count(listed.out, "\nproblem: "), 6) << listed.out;
    EXPECT_EQ(count(reported.out, "\n  - "), 6) << reported.out;
}

// Colours only where standard output is a console, each put back after its
// difference.
TEST(Bests, ComparisonColoursOnlyInAConsole) {
    for (bool console : {true, false}) {
        FakeBestsSystem system;
        system.facts = {false, console, 2};
        system.files["mine.rst"] = FileOf(RecordBytes(10, 30, 60, 91.5f) + RecordBytes(11, 30, 60, 90));
        system.files["friend.rst"] = FileOf(RecordBytes(10, 30, 60, 90) + RecordBytes(11, 30, 60, 90.25f));
        EXPECT_EQ(RunTool(system, {"mine.rst", "friend.rst"}), 0);
        const bool slower = system.out.find("[red]+00:01.500[plain]\n") != std::string::npos;
        const bool faster = system.out.find("[green]-00:00.250[plain]\n") != std::string::npos;
        EXPECT_EQ(slower, console) << system.out;
        EXPECT_EQ(faster, console) << system.out;
        EXPECT_EQ(system.out.find("[") == std::string::npos, !console) << system.out;
        EXPECT_NE(system.out.find("+00:01.500"), std::string::npos);
    }
}

// Why a file cannot be read, in the player's words, with exit status 2.
TEST(Bests, WhyAFileCannotBeOpened) {
    const struct {
        OpenFailure failure;
        const char* says;
    } kCases[] = {
        {OpenFailure::kMissing, "tollvane-bests: cannot open x.rst: there is no such file"},
        {OpenFailure::kFolder,
         "tollvane-bests: cannot open\n  x.rst:\n  a folder without SavedGames\\pfresult.rst or pfresult.rst\n"},
        {OpenFailure::kHeld, "tollvane-bests: cannot open x.rst: another program holds it open\n"},
        {OpenFailure::kRefused, "tollvane-bests: cannot open x.rst: access to it is refused"},
        {OpenFailure::kOther, "tollvane-bests: cannot open x.rst: error 1234"},
        {OpenFailure::kNotAFile, "tollvane-bests: cannot open x.rst: it is a device or a pipe, not a file on disk\n"},
        {OpenFailure::kTooLong,
         "tollvane-bests: cannot open\n  x.rst:\n  the path is longer than Windows allows (32,767 characters)\n"},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        if (c.failure == OpenFailure::kFolder)
            system.folders.insert("x.rst");
        else
            system.failures["x.rst"] = c.failure;
        EXPECT_EQ(RunTool(system, {"x.rst"}), 2);
        EXPECT_EQ(system.err.rfind(c.says, 0), 0u) << system.err;
        EXPECT_EQ(system.out, "");
    }
    // Held open: by a writer or by a program that lets no one read it
    // (both give the same error), and what that means for the plug-in.
    FakeBestsSystem system;
    system.failures["x.rst"] = OpenFailure::kHeld;
    RunTool(system, {"x.rst"});
    for (const char* says : {"writing to it", "lets no one read it", "virus scanner",
                             "no personal bests either"})
        EXPECT_NE(system.err.find(says), std::string::npos) << says << ": " << system.err;
    EXPECT_EQ(system.err.find("for writing"), std::string::npos) << system.err;
}

// Where the file is looked for: the path itself, a game folder or a
// saved-games folder; without a path, the current folder, then the program's.
TEST(Bests, WhereTheFileIsFound) {
    const std::string file = FileOf(RecordBytes(10));
    const struct {
        const char* what;
        const char* path;        // null: none given
        const char* lies;        // where the file is; null: nowhere
        const char* folder;      // a folder there is, or null
        const char* program;     // the program's folder
        int status;
        const char* says;        // the first line written
    } kCases[] = {
        {"the file itself", "C:\\x.rst", "C:\\x.rst", nullptr, "C:\\tools", 0, "in C:\\x.rst"},
        {"a game folder", "C:\\game", "C:\\game\\SavedGames\\pfresult.rst", "C:\\game", "C:\\tools", 0,
         "in C:\\game\\SavedGames\\pfresult.rst"},
        {"a game folder with its separator", "C:\\game\\", "C:\\game\\SavedGames\\pfresult.rst", "C:\\game\\",
         "C:\\tools", 0, "in C:\\game\\SavedGames\\pfresult.rst"},
        {"a saved-games folder", "C:\\game\\SavedGames", "C:\\game\\SavedGames\\pfresult.rst", "C:\\game\\SavedGames",
         "C:\\tools", 0, "in C:\\game\\SavedGames\\pfresult.rst"},
        {"a folder without the file", "C:\\empty", nullptr, "C:\\empty", "C:\\tools", 2,
         "tollvane-bests: cannot open"},
        {"none given: the current folder's", nullptr, "SavedGames\\pfresult.rst", nullptr, "C:\\tools", 0,
         "in SavedGames\\pfresult.rst"},
        {"none given: beside the program", nullptr, "C:\\tools\\SavedGames\\pfresult.rst", nullptr, "C:\\tools", 0,
         "in C:\\tools\\SavedGames\\pfresult.rst"},
        {"none given, nowhere", nullptr, nullptr, nullptr, "C:\\tools", 2,
         "tollvane-bests: found no results file. It looked for"},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.program = c.program;
        if (c.lies) system.files[c.lies] = file;
        if (c.folder) system.folders.insert(c.folder);
        const int status = c.path ? RunTool(system, {c.path}) : RunTool(system, {});
        EXPECT_EQ(status, c.status) << c.what;
        const std::string said = FirstLine(c.status == 0 ? system.out : system.err);
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(system.opens, system.closes) << c.what;
    }
    // Nowhere: both places named, each once, however the case of their letters.
    FakeBestsSystem system;
    RunTool(system, {});
    EXPECT_NE(system.err.find("  C:\\game\\SavedGames\\pfresult.rst\n  C:\\tools\\SavedGames\\pfresult.rst\n"),
              std::string::npos) << system.err;
    system.err.clear();
    system.program = "c:\\GAME";
    RunTool(system, {});
    EXPECT_EQ(system.err.find("GAME"), std::string::npos) << system.err;
}

// The command line: what is asked for, and what is wrong.
TEST(Bests, CommandLine) {
    const struct {
        std::vector<const char*> args;
        int status;
        bool toError;
        const char* starts;
    } kCases[] = {
        {{"--help"}, 0, false, "usage: tollvane-bests"},
        {{"-h"}, 0, false, "usage: tollvane-bests"},
        {{"/?"}, 0, false, "usage: tollvane-bests"},
        {{"--version"}, 0, false, "tollvane-bests " TOLLVANE_VERSION "\n"},
        {{"--verbose"}, 2, true, "tollvane-bests: unknown option --verbose (tollvane-bests --help lists"},
        {{"-x", "a.rst"}, 2, true, "tollvane-bests: unknown option -x (tollvane-bests --help lists the options)\n"},
        {{"--version", "x"}, 2, true, "tollvane-bests: --help and --version stand alone\nusage: tollvane-bests"},
        {{"--help", "--version"}, 2, true, "tollvane-bests: --help and --version stand alone\nusage: tollvane-bests"},
        {{"a.rst", "b.rst", "c.rst"}, 2, true,
         "tollvane-bests: at most two files at a time, MINE and OTHER\nusage: tollvane-bests"},
        {{"--records", "--csv", "a.rst"}, 2, true,
         "tollvane-bests: one output at a time: --csv, --records or --html\nusage: tollvane-bests"},
        {{"--", "-a.rst"}, 0, false, "Tollvane " TOLLVANE_VERSION ": personal bests in -a.rst"},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.files["a.rst"] = system.files["-a.rst"] = FileOf(RecordBytes(10));
        EXPECT_EQ(RunTool(system, c.args), c.status) << c.args[0];
        const std::string& text = c.toError ? system.err : system.out;
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.args[0] << ": " << text;
        EXPECT_EQ((c.toError ? system.out : system.err), "") << c.args[0];
    }
    // Every line of the help fits an 80-column console.
    FakeBestsSystem system;
    RunTool(system, {"--help"});
    size_t start = 0;
    for (size_t end; (end = system.out.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << system.out.substr(start, end - start);
}

namespace {

// The lines of `text`, without their ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

size_t ColumnsOf(const std::string& line) { return Columns(line.c_str()); }

// Bytes that look like nothing: the same every run.
std::string Noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

}  // namespace

// What is a personal-best file and what plainly is none: one verdict,
// exit 2, before the analysis; a record of a catalogued stage always counts.
TEST(Bests, WhatIsAPersonalBestFile) {
    const std::string unknown = RecordBytes(99) + RecordBytes(-4, 1, 2, 3);
    std::string program = "MZ" + std::string("\x90\0\x03\0\0\0\x04\0\0\0\xFF\xFF", 12).substr(2) + unknown;
    std::string zip = std::string("PK\x03\x04\x14\0\0\0\x08\0\0\0", 12) + unknown + std::string(52, '\0');
    const struct {
        const char* what;
        std::string bytes;
        int status;
        const char* says;  // on standard error, or null: a report
    } kCases[] = {
        {"a DLL", program + std::string(52, '\0') + Noise(4000), 2,
         "tollvane-bests: f.rst is a Windows program or DLL, not a personal-best file\n"},
        {"a DLL with a catalogued stage", program + RecordBytes(10) + std::string(52, '\0'), 1, nullptr},
        {"a program with no record", "MZ" + std::string(10, 'x') + std::string(52, '\0'), 2,
         "tollvane-bests: f.rst is a Windows program or DLL, not a personal-best file\n"},
        {"a zip", zip, 2, "tollvane-bests: f.rst is a zip file, not a personal-best file\n"},
        {"random bytes", Noise(1 << 16), 2, "tollvane-bests: f.rst does not look like a personal-best file\n"},
        {"random bytes with an end mark", Noise(12 + 52 * 30) + std::string(52, '\0') + Noise(100), 2,
         "tollvane-bests: f.rst does not look like a personal-best file\n"},
        {"unknown stages with plain times, at the end mark", FileOf(unknown), 1, nullptr},
        {"unknown stages, one time no time", FileOf(unknown + RecordBytes(98, 1, NAN, 3)), 2,
         "tollvane-bests: f.rst does not look like a personal-best file\n"},
        {"unknown stages, no end mark", HeaderBytes() + unknown, 2,
         "tollvane-bests: f.rst does not look like a personal-best file\n"},
        {"no record at all", FileOf(""), 0, nullptr},
        {"a catalogued stage among noise", HeaderBytes() + RecordBytes(71) + Noise(52 * 40), 1, nullptr},
    };
    for (const auto& c : kCases) {
        for (const char* output : {"", "--records", "--csv"}) {
            FakeBestsSystem system;
            system.files["f.rst"] = c.bytes;
            const int status = *output ? RunTool(system, {output, "f.rst"}) : RunTool(system, {"f.rst"});
            EXPECT_EQ(status, c.status) << c.what << " " << output << ": " << system.err;
            if (c.says) {
                EXPECT_EQ(system.err, c.says) << c.what << " " << output;
                EXPECT_EQ(system.out, "") << c.what << " " << output;
            } else {
                EXPECT_NE(system.out, "") << c.what << " " << output;
            }
        }
    }
}

// 0 with either sign is no time: -0 is neither below 0 nor a problem.
TEST(Bests, NegativeZeroIsNoTime) {
    FakeBestsSystem system;
    system.files["f.rst"] = FileOf(RecordBytes(10, -0.0f, 30, -0.0f));
    EXPECT_EQ(RunTool(system, {"f.rst"}), 0) << system.out;
    EXPECT_NE(system.out.find("  1) Finland 1                --:--.---      00:30.000      --:--.---\n"),
              std::string::npos) << system.out;
    EXPECT_NE(system.out.find("No problems in the file."), std::string::npos) << system.out;
    EXPECT_EQ(system.out.find("below 0"), std::string::npos) << system.out;
}

// A damaged file's lists show their first items and how many more, each
// count in words that fit it ("1 more problem."); the records' table, a bug
// report's, names every record.
TEST(Bests, ListsOfADamagedFileShowTheirStart) {
    const auto unknownStages = [](int count) {
        std::string records = RecordBytes(10);
        for (int i = 0; i < count; ++i) records += RecordBytes(1000 + i);
        return FileOf(records);
    };
    const struct {
        int problems;
        const char* more;  // the last line of the problems, or null
        const char* rowsMore;
    } kCases[] = {
        {20, nullptr, nullptr},
        {21, "  ... and 1 more problem.", "  ... and 1 more record."},
        {22, "  ... and 2 more problems.", "  ... and 2 more records."},
        {1020, "  ... and 1,000 more problems.", "  ... and 1,000 more records."},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.files["f.rst"] = unknownStages(c.problems);
        EXPECT_EQ(RunTool(system, {"f.rst"}), 1);
        const std::vector<std::string> lines = Lines(system.out);
        int problems = 0, rows = 0;
        for (const std::string& line : lines) {
            problems += line.rfind("  - ", 0) == 0;
            rows += line.rfind("  stage id ", 0) == 0;
        }
        EXPECT_EQ(problems, c.problems < 20 ? c.problems : 20) << c.problems;
        EXPECT_EQ(rows, c.problems < 20 ? c.problems : 20) << c.problems;
        const bool more = system.out.find(" more problem") != std::string::npos;
        EXPECT_EQ(more, c.more != nullptr) << system.out;
        if (c.more) {
            EXPECT_NE(system.out.find(std::string("\n") + c.more + "\n"), std::string::npos) << c.problems;
            EXPECT_NE(system.out.find(std::string("\n") + c.rowsMore + "\n"), std::string::npos) << c.problems;
        }
        // The CSV's problems, on standard error, are cut as the report's.
        FakeBestsSystem csv;
        csv.files["f.rst"] = system.files["f.rst"];
        EXPECT_EQ(RunTool(csv, {"--csv", "f.rst"}), 1);
        if (c.more) {
            EXPECT_NE(csv.err.find(std::string("\n") + c.more + "\n"), std::string::npos) << csv.err;
        }
    }
    // A stage in many records: four named and how many more; five named
    // all; the records' table names every one.
    const struct {
        int records;
        const char* says;
    } kStages[] = {
        {5, "  - Records 2, 3, 4, 5 and 6 are of a stage"},
        {6, "  - Records 2, 3, 4, 5 and 2 more are of a stage"},
        {14287, "  - Records 2, 3, 4, 5 and 14,283 more are of a stage"},
    };
    for (const auto& c : kStages) {
        std::string records = RecordBytes(10);
        for (int i = 0; i < c.records; ++i) records += RecordBytes(99);
        FakeBestsSystem report, table;
        report.files["f.rst"] = table.files["f.rst"] = FileOf(records);
        EXPECT_EQ(RunTool(report, {"f.rst"}), 1);
        EXPECT_NE(report.out.find(c.says), std::string::npos) << report.out;
        EXPECT_EQ(RunTool(table, {"--records", "f.rst"}), 1);
        const std::string last = std::to_string(c.records + 1);
        EXPECT_NE(table.out.find(" and " + last + ") is in no rally of the catalogue\n"), std::string::npos)
            << table.out.substr(table.out.size() > 300 ? table.out.size() - 300 : 0);
        for (const std::string& line : Lines(table.out)) EXPECT_LE(ColumnsOf(line), 79u) << line;
    }
}

// No line is cut, whatever its length: a path of any length stands whole,
// on a line of its own where it does not fit after its label; every other
// line fits 79 columns.
TEST(Bests, NoLineIsCut) {
    std::string records = RecordBytes(10, 30, 60, 90);
    for (int i = 0; i < 3000; ++i) records += RecordBytes(99);  // a problem of 3,000 record numbers
    const std::string file = FileOf(records);
    const std::string path = "C:\\" + std::string(9000, 'a') + " with spaces " + std::string(9000, 'b') + ".rst";
    const std::string near = "C:\\" + std::string(70, 'n') + ".rst";  // 77 characters
    const struct {
        std::vector<std::string> args;
        int status;
    } kCases[] = {
        {{path}, 1},
        {{"--records", path}, 1},
        {{"--csv", path}, 1},
        {{path, path}, 1},
        {{near, near}, 1},
        {{path + ".not"}, 2},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.files[path] = system.files[near] = file;
        std::vector<const char*> args;
        for (const std::string& a : c.args) args.push_back(a.c_str());
        EXPECT_EQ(RunTool(system, args), c.status) << c.args[0].substr(0, 20);
        const std::string all = system.out + system.err;
        const std::string& named = c.args.back().rfind("C:\\n", 0) == 0 ? near : c.args.back();
        EXPECT_NE(all.find(named), std::string::npos) << "the path whole, " << c.args[0].substr(0, 20);
        // A CSV row is never broken; every other line fits, but where a
        // path longer than a line stands alone on its own (with what is
        // glued to it, ":" say).
        for (const std::string& line : Lines(c.args[0] == "--csv" ? system.err : all)) {
            if (ColumnsOf(line) <= 79) continue;
            const size_t at = line.find(named);
            ASSERT_NE(at, std::string::npos) << line.substr(0, 100);
            const std::string rest = line.substr(0, at) + line.substr(at + named.size());
            EXPECT_LE(at, 5u) << line.substr(0, 100);
            EXPECT_EQ(rest.find(' ', rest.find_first_not_of(' ')), std::string::npos) << rest;
        }
        if (c.args[0] == "--records") {
            EXPECT_NE(all.find(" 3000 and 3001) is in no rally of the catalogue\n"), std::string::npos);
        }
    }
}

// The CSV's byte-order mark, which a spreadsheet needs, never on a console,
// which would show it.
TEST(Bests, CsvByteOrderMarkOnlyWhereNoConsole) {
    for (bool console : {false, true}) {
        FakeBestsSystem system;
        system.facts = {false, console, 2};
        system.files["f.rst"] = FileOf(RecordBytes(10));
        EXPECT_EQ(RunTool(system, {"--csv", "f.rst"}), 0);
        EXPECT_EQ(system.out.rfind("\xEF\xBB\xBF" "rally,stage,", 0) == 0, !console) << console;
        EXPECT_EQ(system.out.find("\xEF\xBB\xBF") == std::string::npos, console) << console;
    }
}

// The command line by Windows' rules and by the native build's: cmd's
// trailing backslash-quote, options typed as cmd's users type them.
TEST(Bests, CommandLineOfEachSystem) {
    const struct {
        char separator;
        std::vector<const char*> args;
        int status;
        const char* starts;  // of standard output, or else of standard error
    } kCases[] = {
        {'\\', {"C:\\Game\" "}, 0, "Tollvane " TOLLVANE_VERSION ": personal bests in C:\\Game\\SavedGames\\pfresult.rst\n"},
        {'\\', {"--csv", "C:\\Game\" "}, 0, "\xEF\xBB\xBF" "rally,stage,title,stage id,check point 1,"},
        {'\\', {"C:\\Game\" D:\\Friend\""}, 0, "Tollvane " TOLLVANE_VERSION ": stage times in two personal-best files\n"},
        {'\\', {"C:\\Game\" --csv"}, 0, "\xEF\xBB\xBF" "rally,stage,"},
        {'\\', {"C:\\Game\" D:\\Friend\" C:\\Game"}, 2, "tollvane-bests: at most two files at a time, MINE and OTHER\n"},
        {'\\', {"/csv", "a.rst"}, 0, "\xEF\xBB\xBF" "rally,stage,"},
        {'\\', {"/RECORDS", "a.rst"}, 0, "Tollvane " TOLLVANE_VERSION ": personal bests in a.rst\nrecord   stage"},
        {'\\', {"/Version"}, 0, "tollvane-bests " TOLLVANE_VERSION "\n"},
        {'\\', {"/all", "a.rst"}, 2, "tollvane-bests: unknown option /all (tollvane-bests --help lists the options)\n"},
        {'\\', {"--", "/csv"}, 2, "tollvane-bests: cannot open /csv: there is no such file\n"},
        {'/', {"/csv", "a.rst"}, 2, "tollvane-bests: cannot open /csv: there is no such file\n"},
        {'/', {"a.rst\""}, 2, "tollvane-bests: cannot open a.rst\": there is no such file\n"},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.separator = c.separator;
        system.files["a.rst"] = system.files["C:\\Game\\SavedGames\\pfresult.rst"] =
            system.files["D:\\Friend\\SavedGames\\pfresult.rst"] = FileOf(RecordBytes(10));
        system.folders.insert("C:\\Game");
        system.folders.insert("D:\\Friend");
        std::vector<std::string> copies(c.args.begin(), c.args.end());  // the tool cuts them in place
        std::vector<const char*> args;
        for (std::string& a : copies) args.push_back(&a[0]);
        EXPECT_EQ(RunTool(system, args), c.status) << c.args[0] << ": " << system.err;
        const std::string& text = system.out.empty() ? system.err : system.out;
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.args[0] << ": " << text;
    }
}

// Time linear in the records, whatever their stage ids: a file of a million
// different ones (and one catalogued, so that it is analysed) is answered
// in about a second. Where each record's stage is sought among the records
// before it, it takes hours: its own ctest entry fails it within a minute.
TEST(BestsScale, AMillionDifferentStagesInLinearTime) {
    std::string file = HeaderBytes() + RecordBytes(10);
    file.reserve(12 + 52 * 1000002);
    for (int i = 0; i < 1000000; ++i) file += RecordBytes(1000 + i);
    file += std::string(52, '\0');
    FakeBestsSystem system;
    system.files["f.rst"] = std::move(file);
    EXPECT_EQ(RunTool(system, {"f.rst"}), 1);
    EXPECT_NE(system.out.find("  ... and 999,980 more problems.\n"), std::string::npos);
    EXPECT_NE(system.out.find("  ... and 999,980 more records.\n"), std::string::npos);
}

// Double-clicked, the report stays until Enter, and P makes it a page: the
// same report as --html gives, handed to the system to write and open; any
// other key waits on. Where --html was asked for, or no file was read,
// only Enter is offered.
TEST(Bests, ClosingPromptOffersThePage) {
    const struct {
        const char* what;
        std::vector<const char*> args;
        const char* keys;
        PageOpened opened;
        size_t pages;
        const char* says;  // the last line before the second prompt, or null
    } kCases[] = {
        {"Enter", {"a.rst"}, "\r", PageOpened::kOpened, 0, nullptr},
        {"P", {"a.rst"}, "xP\r", PageOpened::kOpened, 1, "The page is C:\\Temp\\tollvane-bests.html, open in your browser."},
        {"P, no browser", {"a.rst", "a.rst"}, "p", PageOpened::kNotOpened, 1,
         "The page is C:\\Temp\\tollvane-bests.html, but no browser opened it: open it yourself."},
        {"P, not written", {"a.rst"}, "p", PageOpened::kNotWritten, 1, "The page could not be written in"},
        {"P after --html", {"--html", "a.rst"}, "p\r", PageOpened::kOpened, 0, nullptr},
        {"P without a file", {"none.rst"}, "p\r", PageOpened::kOpened, 0, nullptr},
    };
    for (const auto& c : kCases) {
        FakeBestsSystem system;
        system.facts = {true, true, 1};
        system.keys = c.keys;
        system.opened = c.opened;
        system.files["a.rst"] = FileOf(RecordBytes(10, 30, 60, 90.5f) + RecordBytes(99));
        RunTool(system, c.args);
        EXPECT_EQ(system.pages.size(), c.pages) << c.what;
        const bool offered = system.out.find("or P to see this as a page in your browser.") != std::string::npos;
        EXPECT_EQ(offered, c.args[0] == std::string("a.rst")) << c.what << ": " << system.out;
        if (c.says) {
            std::string said = system.out;  // a sentence broken at 79 columns, made whole
            for (size_t at; (at = said.find("\n  ")) != std::string::npos;) said.replace(at, 3, " ");
            EXPECT_NE(said.find(std::string("\n") + c.says), std::string::npos) << c.what << ": " << system.out;
            EXPECT_NE(system.out.rfind("\nPress Enter to close this window.\n"), std::string::npos) << c.what;
        }
        if (c.pages == 0) continue;
        // The page is the one --html writes.
        FakeBestsSystem html;
        html.files = system.files;
        std::vector<const char*> args = {"--html"};
        for (const char* a : c.args) args.push_back(a);
        RunTool(html, args);
        EXPECT_EQ(system.pages[0], html.out) << c.what;
        EXPECT_EQ(system.pages[0].rfind("<!DOCTYPE html>\n", 0), 0u);
    }
}

// A page's texts from outside are escaped, and its markup is its own: a
// path with the page's own signs in it, of any length, shows whole.
TEST(Bests, PageEscapesWhatComesFromOutside) {
    const std::string path = "C:\\<b>&\"Rally\" " + std::string(3000, 'x') + ".rst";
    FakeBestsSystem system;
    system.separator = '/';  // a " ends no path here
    system.files[path] = FileOf(RecordBytes(99));
    EXPECT_EQ(RunTool(system, {"--html", path.c_str()}), 1);
    const std::string escaped = "C:\\&lt;b&gt;&amp;&quot;Rally&quot; " + std::string(3000, 'x') + ".rst";
    EXPECT_NE(system.out.find("<p class=\"path\">in " + escaped + "</p>"), std::string::npos);
    EXPECT_NE(system.out.find("<title>Tollvane " TOLLVANE_VERSION ": personal bests in " + escaped + "</title>"),
              std::string::npos);
    EXPECT_EQ(system.out.find("<b>"), std::string::npos);
    EXPECT_EQ(system.out.find("\"Rally"), std::string::npos);
}
