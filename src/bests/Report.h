// What tollvane-bests writes of the files it has read and analysed
// (Analysis.h). Each writer gives the number of problems found in its
// files (the exit status is 1 with any).
//   WriteRecords     the file record by record in file order, in the words
//                    of its readers' code: for bug reports (--records)
//   WriteReport      the player's report: rally by rally in the plug-in's
//                    order and names, each rally's sum of stage bests, then
//                    records of stages in no rally and the problems
//   WriteComparison  two files' stage times side by side, rally by rally,
//                    with their differences and sums, and how they stand
//   WriteCsv         the report's rows, or both files' side by side, as
//                    comma-separated values in UTF-8, with a byte-order
//                    mark where it is not a console; problems go to
//                    standard error
//   WriteHtml        the report or the comparison as one page for a
//                    browser, with a bar for each difference
#pragma once

#include "Analysis.h"
#include "Line.h"
#include "catalogue/Catalogue.h"

// The report's and the comparison's columns: the stage, then times.
constexpr size_t kStageColumn = 24;
constexpr size_t kTimeColumn = 15;

// What a list shows of a damaged file of many records, so that a report
// fits a console's screen and its buffer: the first kShownProblems
// problems, the first kShownRows records of stages in no rally, and the
// first kNamedRecords records of a stage in a problem's sentence, each
// followed by how many more there are. The records' table (--records), a
// bug report's, names every record; the CSV's rows are never cut.
constexpr int kShownProblems = 20;
constexpr int kShownRows = 20;
constexpr int kNamedRecords = 4;

// The first line of every output but the CSV: "Tollvane VERSION: WHAT",
// with the path where there is one (on a line of its own where the whole
// would pass 79 columns).
void WriteTitle(Out& out, const char* what, const char* path = nullptr);
// "records 1 and 3", "Records 1, 3 and 5", "records 1, 8, 15, 22 and 14,283
// more": the records of the stage of `problem`; `every` names them all.
Line& AddRecordsOfStage(Line& line, const Analysis& file, const Problem& problem, bool capital, bool every);
// "  N) TITLE": a stage's label in a table.
Line& AddStageLabel(Line& line, int number, const char* title);

// The words that every output says alike: the sum's label and what
// follows it where there is none, the heading of stages in no rally, and
// the closing words of one file and of two without a problem.
inline constexpr const char* kSumOfBests = "Sum of the stage bests";
inline constexpr const char* kNoSumYet = ": none yet, as these have no stage time:";
inline constexpr const char* kUnknownStages = "Stages in no rally";
inline constexpr const char* kNoProblems[2] = {"No problems in the file.", "No problems in either file."};

// The sentences that every output says alike, each added to a line:
//   AddProblem      a problem in the player's words
//   AddMore         "... and 4,980 more problems." of a list of `count`
//                   cut after `shown` (ONE, MANY: " more problem.", ...)
//   AddNoBestYet    "No personal best yet in A, B and C." (false, and
//                   nothing, where every rally has one)
//   AddUnsummed     the stages without a stage time that stop a sum
//   AddUnsummedWhy  "Finland 2: its stage time is infinite", of stage `stage`
//   AddTally        the comparison's closing sentence
Line& AddProblem(Line& line, const Analysis& file, const Problem& problem);
Line& AddMore(Line& line, int count, int shown, const char* one, const char* many);
bool AddNoBestYet(Line& line, const Analysis& file);
Line& AddUnsummed(Line& line, const RallyBests& bests);
Line& AddUnsummedWhy(Line& line, const RallyBests& bests, int stage);

// How two files' stage times stand, stage by stage.
struct Tally {
    int faster = 0, slower = 0, equal = 0, oneOnly = 0;
};
Tally TallyOf(const Analysis& first, const Analysis& second);
Line& AddTally(Line& line, const Tally& tally, const char* firstPath);

int WriteRecords(Out& out, const Analysis& file);
int WriteReport(Out& out, const Analysis& file);
int WriteComparison(Out& out, const Analysis& first, const Analysis& second);
// One file, or two (`second` not null).
int WriteCsv(Out& out, const Analysis& first, const Analysis* second);
// The report, or the comparison with `second`, as one page (Html.cpp).
int WriteHtml(Out& out, const Analysis& first, const Analysis* second);

// The problems of a file in the player's words, each a line "  - ..."
// after a heading that names the file, the first kShownProblems and how
// many more, or nothing without any; gives their number.
int WriteProblems(Out& out, const Analysis& file, bool error);
