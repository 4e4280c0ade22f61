/*
 * Builds the player's report of one file, and the sentences about problems, missing sums and
 * rallies without a best. WriteReport drives it: title, a table and sum line for a rally with a
 * best, one sentence for the rallies without, the records of unknown stages, then the problems.
 * The Add... helpers append to a Line that the caller has started and must still write, so the
 * same words can sit behind different indents or in brackets. The analysis is read and never
 * changed, and long lists are cut with a closing count of what was left out.
 */
#include "Report.h"

#include "bits/FloatBits.h"

#include "Analysis.h"
#include "text/FormatTime.h"
#include "version/Version.h"

namespace {

// Before item `index` of `count`: nothing, ", " or " and ", as in
// "A, B and C".
Line& Between(Line& line, int index, int count) {
    if (index > 0) line.Add(index + 1 == count ? " and " : ", ");
    return line;
}

void AddList(Line& line, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) Between(line, i, count).Add(names[i]);
}

// "... and 4,980 more problems.": the rest of a list cut after its first
// `shown` items, or nothing when it was not cut.
void WriteMore(Out& out, bool error, int count, int shown, const char* one, const char* many) {
    // A count equal to the limit was shown whole, so it adds no line; nor does a count of 0.
    if (count <= shown) return;
    Line line(out, error);
    AddMore(line.Add("  "), count, shown, one, many).Write();
}

}  // namespace

// The stage's records are the problem.count entries of file.byStage from problem.stage on, so they
// must lie side by side there. The entries are indexes from 0, printed plus 1.
Line& AddRecordsOfStage(Line& line, const Analysis& file, const Problem& problem, bool capital, bool every) {
    const int count = problem.count;
    line.Add(count == 1 ? (capital ? "Record " : "record ") : (capital ? "Records " : "records "));
    // A list longer than kNamedRecords + 1 names its first kNamedRecords.
    const int named = every || count <= kNamedRecords + 1 ? count : kNamedRecords;
    // A cut list passes one item more than it names, so that Between keeps " and " for the "more"
    // part. With 6 records, 4 are named out of a claimed 5, giving "1, 2, 3, 4" and then " and 2
    // more"; passing 4 would put an " and " before the fourth as well.
    for (int i = 0; i < named; ++i) Between(line, i, named < count ? named + 1 : count).Add(file.byStage[problem.stage + i] + 1);
    // At least two are left over here, since a list of five is named in full: "1 more" would take
    // as much room as the number itself.
    if (named < count) line.Add(" and ").Count(count - named).Add(" more");
    return line;
}

namespace {

// A heading, TITLE and NAME, over the three columns of times.
void Heading(Out& out, const char* title, const char* name = "") {
    Line(out).Add(title).Add(name).PadTo(kStageColumn).Right("Check point 1", kTimeColumn)
        .Right("Check point 2", kTimeColumn).Right("Stage time", kTimeColumn).Write();
}

// The time texts of the pages, in a column of the report.
void StageRow(Out& out, int number, const char* title, const BestResult* best) {
    Line row(out);
    AddStageLabel(row, number, title).PadTo(kStageColumn);
    // A stage without a record gets three zero times, so its row still fills the columns.
    if (best)
        row.Time(best->split1, kTimeColumn).Time(best->split2, kTimeColumn).Time(best->stageTime, kTimeColumn);
    else
        row.Time(0.0f, kTimeColumn).Time(0.0f, kTimeColumn).Time(0.0f, kTimeColumn);
    row.Write();
}

// The sum line of a rally: its sum, or the stages that stop it.
void SumLine(Out& out, const RallyBests& bests) {
    if (bests.summed) {
        // Puts the sum under the stage times: two spaces and a label of 24 + 2 * 15 - 2 = 52
        // columns end at column 54, where the third time column starts.
        Line(out).Add("  ").Left(kSumOfBests, kStageColumn + 2 * kTimeColumn - 2).Time(bests.sum, kTimeColumn).Write();
        return;
    }
    Line(out).Add("  ").Add(kSumOfBests).Add(kNoSumYet).Write();
    Line names(out, false, 4);
    AddUnsummed(names.Add("    "), bests).Write();
    // A stage whose record has a stage time with a fault: why it is left out.
    for (int j = 0; j < bests.stageCount; ++j) {
        // Index 2 is the stage time, after the two check points. A stage without a record is named
        // in the list above but has no fault to explain, and a fault in a check point does not
        // matter to the sum.
        if (!bests.best[j] || bests.faults[j][2] == TimeFault::kNone) continue;
        Line why(out, false, 5);
        AddUnsummedWhy(why.Add("    ("), bests, j).Add(")").Write();
    }
}

}  // namespace

void WriteTitle(Out& out, const char* what, const char* path) {
    Line title(out, false, 2);
    title.Add("Tollvane " TOLLVANE_VERSION ": ").Add(what);
    if (path) title.Add(" ").Whole(path);
    title.Write();
}

Line& AddStageLabel(Line& line, int number, const char* title) { return line.Add("  ").Add(number).Add(") ").Add(title); }

// Goes by timed[], not by best[]: a stage whose record has an unusable stage time belongs in the
// list too. The names are gathered first because the separators depend on their number. The array
// needs stageCount to be at most kMaxStages.
Line& AddUnsummed(Line& line, const RallyBests& bests) {
    const char* missing[kMaxStages];
    int count = 0;
    for (int j = 0; j < bests.stageCount; ++j)
        if (!bests.timed[j]) missing[count++] = bests.rally->stages[j].title;
    AddList(line, missing, count);
    return line;
}

// Meant for a stage whose stage time has a fault, as SumLine checks before calling.
Line& AddUnsummedWhy(Line& line, const RallyBests& bests, int stage) {
    return line.Add(bests.rally->stages[stage].title).Add(": its stage time ").Add(FaultText(bests.faults[stage][2]));
}

bool AddNoBestYet(Line& line, const Analysis& file) {
    const char* without[16];
    int count = 0;
    for (const RallyBests& bests : file.rallies)
        if (bests.withBest == 0 && count < 16) without[count++] = bests.rally->country;
    // Leaves the line untouched, so a caller can tell from the result whether there is anything to
    // write.
    if (count == 0) return false;
    if (count == file.rallies.Count()) {
        line.Add("No personal best in any rally yet.");
    } else {
        AddList(line.Add("No personal best yet in "), without, count);
        line.Add(".");
    }
    return true;
}

Line& AddProblem(Line& line, const Analysis& file, const Problem& p) {
    const List<BestResult>& records = file.file->records;
    char shown[kMinTimeBuffer];
    // Comes before records[p.record] is read, because a file with a bad ending may hold no records
    // at all.
    if (p.kind == Problem::kEnding) {
        const int64_t bytes = file.endingBytes;
        // Failing before the first record has words of its own; the next branch would say "after
        // its record 0".
        if (file.ending == Ending::kReadFailed && records.Empty())
            line.Add("Reading the file failed at its start; the plug-in shows no personal bests from it.");
        else if (file.ending == Ending::kReadFailed)
            line.Add("Reading the file failed after its record ").Add(records.Count())
                .Add("; the plug-in shows the personal bests before that.");
        else if (file.ending == Ending::kAfterEnd)
            line.Add("The file goes on for ").Add(bytes).Add(bytes == 1 ? " byte" : " bytes")
                .Add(" after the game's end mark; the plug-in never reads them.");
        else if (file.ending == Ending::kPartial)
            line.Add("The file ends in the middle of a record (").Add(bytes).Add(" of its ")
                .Add(static_cast<long long>(sizeof(BestResult))).Add(" bytes); the plug-in leaves that record out.");
        else
            line.Add("The file is too short to be the game's results file (").Add(bytes)
                .Add(bytes == 1 ? " byte" : " bytes").Add("); the plug-in shows no personal bests from it.");
        return line;
    }
    const BestResult& r = records[p.record];
    const char* title = StageTitle(r.stageId);
    switch (p.kind) {
    case Problem::kEnding: break;
    case Problem::kUnknownStage:
        AddRecordsOfStage(line, file, p, true, false).Add(p.count == 1 ? " is" : " are")
            .Add(" of a stage the plug-in does not know (id ").Add(r.stageId)
            .Add(p.count == 1 ? "); it never shows it." : "); it never shows them.");
        break;
    case Problem::kTwice:
        // The time quoted at the end is that of records[p.record], so p.record has to be the first
        // of the stage's records. With three of them the sentence reads "is in the file 3 times
        // (records 1, 3 and 5)".
        line.Add(title).Add(" is in the file ");
        if (p.count == 2)
            line.Add("twice");
        else
            line.Count(p.count).Add(" times");
        line.Add(" (");
        AddRecordsOfStage(line, file, p, false, false).Add("); the plug-in shows the first, ")
            .Add(FormatTime(shown, r.stageTime, false)).Add(".");
        break;
    case Problem::kTimeFault: {
        // The order must match p.time and kTimeLabels: 0 and 1 are the check points, 2 the stage
        // time. Another order would quote one time under another's label.
        const float times[3] = {r.split1, r.split2, r.stageTime};
        line.Add(title).Add(": its ").Add(kTimeLabels[p.time]).Add(" ").Add(FaultText(p.fault))
            .Add("; the plug-in shows ").Add(FormatTime(shown, times[p.time], false)).Add(".");
        break;
    }
    }
    return line;
}

// Expects count to be above shown, which WriteMore checks first. The words in one and many bring
// their own leading space: 21 problems with 20 shown end in "1 more problem."
Line& AddMore(Line& line, int count, int shown, const char* one, const char* many) {
    return line.Add("... and ").Count(count - shown).Add(count - shown == 1 ? one : many);
}

// The result counts all problems, not the lines written: with 25 it lists 20, adds "... and 5 more
// problems." and returns 25.
int WriteProblems(Out& out, const Analysis& file, bool error) {
    const int count = file.problems.Count();
    if (count > 0) Line(out, error, 2).Add("Problems in ").Whole(file.file->path.Get()).Add(":").Write();
    for (int i = 0; i < count && i < kShownProblems; ++i) {
        Line line(out, error, 4);
        AddProblem(line.Add("  - "), file, file.problems[i]).Write();
    }
    WriteMore(out, error, count, kShownProblems, " more problem.", " more problems.");
    return count;
}

int WriteReport(Out& out, const Analysis& file) {
    WriteTitle(out, "personal bests in", file.file->path.Get());
    for (const RallyBests& bests : file.rallies) {
        const RallyEntry& rally = *bests.rally;
        // Left out before its blank line and heading are written; the sentence after the loop
        // names it instead.
        if (bests.withBest == 0) continue;
        Line(out).Write();
        Heading(out, "Rally ", rally.country);
        for (int j = 0; j < bests.stageCount; ++j) StageRow(out, j + 1, rally.stages[j].title, bests.best[j]);
        SumLine(out, bests);
    }
    // Looked up ahead of AddNoBestYet, by the same test on withBest, since the blank line has to
    // go out before the sentence is built. That is why its result can be ignored below.
    bool anyWithout = false;
    for (const RallyBests& bests : file.rallies) anyWithout |= bests.withBest == 0;
    if (anyWithout) {
        Line(out).Write();
        Line without(out, false, 2);
        AddNoBestYet(without, file);
        without.Write();
    }
    // Records of stages the plug-in does not know, in file order: the
    // first kShownRows.
    if (file.unknownRecords > 0) {
        Line(out).Write();
        Heading(out, kUnknownStages);
    }
    // Counts the rows written, not the records passed, so known stages between them do not use up
    // the limit. With 23 unknown records, 20 get a row and WriteMore reports 3; without any,
    // neither heading nor closing line appears.
    int rows = 0;
    for (const BestResult& r : file.file->records) {
        if (rows == kShownRows) break;
        if (StageTitle(r.stageId)) continue;
        ++rows;
        Line(out).Add("  stage id ").Add(r.stageId).PadTo(kStageColumn).Time(r.split1, kTimeColumn)
            .Time(r.split2, kTimeColumn).Time(r.stageTime, kTimeColumn).Write();
    }
    WriteMore(out, false, file.unknownRecords, kShownRows, " more record.", " more records.");
    Line(out).Write();
    const int problems = WriteProblems(out, file, false);
    // WriteProblems writes nothing for a file without problems, so the report says so itself.
    if (problems == 0) Line(out).Add(kNoProblems[0]).Write();
    return problems;
}
