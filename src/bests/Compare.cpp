/*
 * Writes two analysed files side by side: headings, then each rally's stages and sums, then a
 * tally and both files' problems. A time is shown wherever a file has a record, but a difference
 * or a place in the tally needs a time that counts in both. Differences are first minus second, so
 * one below 0 means the first file is faster. Rallies are paired by position, so both analyses
 * must be made from the same catalogue.
 */
#include "bits/Differences.h"
#include "Report.h"

namespace {

// Columns (Report.h): the stage, each file's stage time, their difference.
// A column's heading starts where a time text of nine characters starts.
constexpr size_t kHeadingIndent = kTimeColumn - 9;

// A file's time in its column: the time text, or nothing without one.
void AddTime(Line& line, bool has, float seconds) {
    // The empty text still fills the column, which keeps the later ones in place.
    if (has)
        line.Time(seconds, kTimeColumn);
    else
        line.Right("", kTimeColumn);
}

// Both times and their difference, first minus second, where both count.
void AddBoth(Line& line, bool hasFirst, float first, bool hasSecond, float second, bool both) {
    AddTime(line, hasFirst, first);
    AddTime(line, hasSecond, second);
    if (both) line.Difference(fbits::Differ(fbits::Of(first), fbits::Of(second)), kTimeColumn);
}

const char* Stages(int count) { return count == 1 ? " stage" : " stages"; }

}  // namespace

// How the files' stage times stand, stage by stage: found before a line of
// the comparison is written.
Tally TallyOf(const Analysis& first, const Analysis& second) {
    Tally tally;
    // The stage count comes from the first file's rally alone and also indexes the second's
    // arrays.
    for (int i = 0; i < first.rallies.Count() && i < second.rallies.Count(); ++i) {
        const RallyBests& a = first.rallies[i];
        const RallyBests& b = second.rallies[i];
        for (int j = 0; j < a.stageCount; ++j) {
            // A stage timed in neither file is counted nowhere. Past the next line both are timed,
            // which implies that both best pointers are set.
            if (a.timed[j] != b.timed[j]) ++tally.oneOnly;
            if (!a.timed[j] || !b.timed[j]) continue;
            const fbits::Difference difference =
                fbits::Differ(fbits::Of(a.best[j]->stageTime), fbits::Of(b.best[j]->stageTime));
            if (fbits::Below0(difference))
                ++tally.faster;
            else if (fbits::Above0(difference))
                ++tally.slower;
            else
                ++tally.equal;
        }
    }
    return tally;
}

Line& AddTally(Line& line, const Tally& tally, const char* firstPath) {
    // With 3 faster, 1 slower and 1 equal the sentence begins "Of 5 stages"; stages timed in one
    // file only are counted apart.
    const int both = tally.faster + tally.slower + tally.equal;
    if (both == 0) {
        line.Add("No stage has a time in both files; ");
    } else {
        line.Add("Of ").Add(both).Add(Stages(both)).Add(" with a time in both files, ").Whole(firstPath)
            .Add(" is faster on ").Add(tally.faster).Add(", slower on ").Add(tally.slower).Add(" and equal on ")
            .Add(tally.equal).Add("; ");
    }
    // One gives "1 stage has"; 0 takes the plural, "0 stages have".
    return line.Add(tally.oneOnly).Add(Stages(tally.oneOnly)).Add(tally.oneOnly == 1 ? " has" : " have")
        .Add(" a time in one file only.");
}

int WriteComparison(Out& out, const Analysis& first, const Analysis& second) {
    const Tally tally = TallyOf(first, second);
    WriteTitle(out, "stage times in two personal-best files");
    const size_t at = kStageColumn + kHeadingIndent;
    const char* paths[2] = {first.file->path.Get(), second.file->path.Get()};
    // The second path starts one time column further right than the first, so each is measured
    // from its own start.
    if (at + Columns(paths[0]) <= kLineWidth && at + kTimeColumn + Columns(paths[1]) <= kLineWidth) {
        Line(out).Right("", at).Whole(paths[0]).Write();
        Line(out).Left("", at).Left("|", kTimeColumn).Whole(paths[1]).Write();
        // The width makes "difference" end where the third time column ends: after the indent, one
        // column and the mark, it comes to kStageColumn + 3 * kTimeColumn, as kHeadingIndent is
        // kTimeColumn - 9.
        Line(out).Left("", at).Left("|", kTimeColumn).Add("|").Right("difference", 2 * kTimeColumn - kHeadingIndent - 1)
            .Write();
    } else {
        // Paths too long to head their columns: each on a line of its own,
        // the columns headed by their numbers.
        Line(out, false, 2).Add("  1: ").Whole(paths[0]).Write();
        Line(out, false, 2).Add("  2: ").Whole(paths[1]).Write();
        Line(out).Left("", at).Left("1", kTimeColumn).Add("2").Right("difference", 2 * kTimeColumn - kHeadingIndent - 1)
            .Write();
    }
    for (int i = 0; i < first.rallies.Count() && i < second.rallies.Count(); ++i) {
        const RallyBests& a = first.rallies[i];
        const RallyBests& b = second.rallies[i];
        const RallyEntry& rally = *a.rally;
        if (a.withBest == 0 && b.withBest == 0) continue;
        Line(out).Write();
        Line(out).Add("Rally ").Add(rally.country).Write();
        for (int j = 0; j < a.stageCount; ++j) {
            if (!a.best[j] && !b.best[j]) continue;
            Line row(out);
            AddStageLabel(row, j + 1, rally.stages[j].title).PadTo(kStageColumn);
            // The 0.0f only fills the argument where there is no record; the flag before it keeps
            // it from being written. A recorded stage time of 0 is written, but gets no
            // difference.
            AddBoth(row, a.best[j] != nullptr, a.best[j] ? a.best[j]->stageTime : 0.0f, b.best[j] != nullptr,
                    b.best[j] ? b.best[j]->stageTime : 0.0f, a.timed[j] && b.timed[j]);
            row.Write();
        }
        // One complete file is enough for the row. The difference also needs both sums to be free
        // of faults, which summed alone does not promise.
        if (a.summed || b.summed) {
            Line sums(out);
            sums.Add("  ").Left(kSumOfBests, kStageColumn - 2);
            AddBoth(sums, a.summed, a.sum, b.summed, b.sum, a.sumTimed && b.sumTimed);
            sums.Write();
        }
    }
    Line(out).Write();
    Line closing(out);
    AddTally(closing, tally, paths[0]).Write();
    Line(out).Write();
    const int problems = WriteProblems(out, first, false) + WriteProblems(out, second, false);
    // Written only when neither file has a problem; the returned count covers both files.
    if (problems == 0) Line(out).Add(kNoProblems[1]).Write();
    return problems;
}
