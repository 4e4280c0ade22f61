#include "Report.h"

#include "bits/Differences.h"
#include "text/FormatTime.h"
#include "version/Version.h"

// The page is XHTML's syntax in HTML's document, so that any parser reads
// it and every browser shows it: each element closed, no entity but the
// XML's five, UTF-8 declared. Its look is CSS that the browsers of
// Windows XP know, Internet Explorer 6 included: tables, floats and widths
// in percent; no media query, no max-width, no script, no picture and
// nothing fetched. It reads on a phone's width because each stage's bar has
// a row of its own under its times. A percentage inside a table cell of
// automatic width draws nothing, so the bars' halves are cells of a table
// of their own, each half of it.
namespace {

const char kStyle[] =
    "body { font-family: Verdana, Arial, sans-serif; font-size: small; color: #000; background: #fff;"
    " margin: 0.8em; }\n"
    "h1 { font-size: 140%; margin: 0.2em 0; }\n"
    "h2 { font-size: 115%; margin: 1.2em 0 0.3em 0; }\n"
    ".path { word-wrap: break-word; }\n"
    "table.times { border-collapse: collapse; width: 100%; table-layout: fixed; }\n"
    "col.stage { width: 28%; }\n"
    "col.time { width: 24%; }\n"
    "table.times th, table.times td { padding: 0.15em 0.25em; text-align: right; white-space: nowrap;"
    " border-bottom: 1px solid #ddd; }\n"
    "table.times th { border-bottom: 1px solid #888; }\n"
    "table.times .stage { text-align: left; white-space: normal; }\n"
    "table.times tr.sum td { font-weight: bold; border-top: 1px solid #888; border-bottom: none; }\n"
    "td.bars { padding: 0 0.25em 0.3em 0.25em; }\n"
    "table.bar { border-collapse: collapse; width: 100%; }\n"
    "table.bar td { width: 50%; padding: 0; border: none; }\n"
    "table.bar td.first { border-right: 1px solid #888; }\n"
    "div.bar { height: 10px; overflow: hidden; }\n"
    "div.faster { float: right; background: #00ff00; }\n"
    "div.slower { float: left; background: #ff0000; }\n"
    "td.faster { color: #008000; }\n"
    "td.slower { color: #c00000; }\n"
    "p.made { color: #666; margin-top: 2em; }\n";

// A line of the page, its text escaped.
struct PageLine : Line {
    explicit PageLine(Out& out) : Line(out, false, 0, Line::kHtml) {}
};

// The head, and the heading of the page: WHAT, the title with PATH too.
void Head(Out& out, const char* what, const char* path) {
    out.Write("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n",
              false);
    PageLine title(out);
    title.Markup("<title>").Add("Tollvane " TOLLVANE_VERSION ": ").Add(what);
    if (path) title.Add(" in ").Whole(path);
    title.Markup("</title>").Write();
    out.Write("<style type=\"text/css\">\n", false);
    out.Write(kStyle, false);
    out.Write("</style>\n</head>\n<body>\n", false);
    PageLine(out).Markup("<h1>").Add("Tollvane " TOLLVANE_VERSION ": ").Add(what).Markup("</h1>").Write();
    if (path) PageLine(out).Markup("<p class=\"path\">").Add("in ").Whole(path).Markup("</p>").Write();
}

void Foot(Out& out) {
    PageLine(out).Markup("<p class=\"made\">").Add("Made by tollvane-bests " TOLLVANE_VERSION ".").Markup("</p>").Write();
    out.Write("</body>\n</html>\n", false);
}

// A cell of a time text, plain mode; an empty one without a time.
Line& TimeCell(Line& line, bool has, float seconds, const char* kind = "") {
    char time[kMinTimeBuffer];
    line.Markup("<td").Markup(kind).Markup(">");
    if (has) line.Add(FormatTime(time, seconds, false));
    return line.Markup("</td>");
}

Line& StageCell(Line& line, int number, const char* title) {
    return line.Markup("<td class=\"stage\">").Add(number).Add(") ").Add(title).Markup("</td>");
}

// "... and N more problems." as a paragraph, where a list was cut.
void More(Out& out, int count, int shown, const char* one, const char* many) {
    if (count <= shown) return;
    PageLine line(out);
    AddMore(line.Markup("<p>"), count, shown, one, many).Markup("</p>").Write();
}

int Problems(Out& out, const Analysis& file) {
    const int count = file.problems.Count();
    if (count == 0) return 0;
    PageLine(out).Markup("<h2>").Add("Problems in ").Markup("<span class=\"path\">").Whole(file.file->path.Get())
        .Markup("</span>").Add(":").Markup("</h2>").Write();
    out.Write("<ul>\n", false);
    for (int i = 0; i < count && i < kShownProblems; ++i) {
        PageLine line(out);
        AddProblem(line.Markup("<li>"), file, file.problems[i]).Markup("</li>").Write();
    }
    out.Write("</ul>\n", false);
    More(out, count, kShownProblems, " more problem.", " more problems.");
    return count;
}

// The table's columns, the same in every rally (a fixed layout), then
// their heading.
void TimesHeading(Out& out, const char* first, const char* second, const char* third) {
    out.Write("<col class=\"stage\" /><col class=\"time\" /><col class=\"time\" /><col class=\"time\" />\n", false);
    PageLine(out).Markup("<tr><th class=\"stage\">").Add("Stage").Markup("</th><th>").Add(first).Markup("</th><th>")
        .Add(second).Markup("</th><th>").Add(third).Markup("</th></tr>").Write();
}

// A difference's magnitude in milliseconds, as its text shows it (the
// float it rounds to, truncated); false where the text has no fields.
bool Milliseconds(const fbits::Difference& d, uint64_t& milliseconds) {
    const uint32_t magnitude = fbits::Narrow(d) & ~fbits::kF32Sign;
    timefields::TimeFields f{0, 0, 0};
    if (fbits::IsNaN(magnitude)) return false;
    if (magnitude != 0 && !timefields::SplitTime(magnitude, f)) return false;
    milliseconds = static_cast<uint64_t>(f.whole) * 1000u + f.field;
    return true;
}

// A row of a stage's bar: on the first file's side where it is faster
// (green), on the second's where the first is slower (red), its length
// `milliseconds` of the rally's longest `longest`, in tenths of a percent.
void BarRow(Out& out, bool slower, uint64_t milliseconds, uint64_t longest) {
    const uint64_t tenths = longest ? (milliseconds * 1000u + longest / 2) / longest : 0;
    char width[16];
    char* end = PutNumber(width, static_cast<unsigned>(tenths / 10));
    end[0] = '.';
    PutNumber(end + 1, static_cast<unsigned>(tenths % 10));
    PageLine line(out);
    line.Markup("<tr><td class=\"bars\" colspan=\"4\"><table class=\"bar\"><tr><td class=\"first\">");
    if (!slower && tenths) line.Markup("<div class=\"bar faster\" style=\"width: ").Markup(width).Markup("%\"></div>");
    line.Markup("</td><td>");
    if (slower && tenths) line.Markup("<div class=\"bar slower\" style=\"width: ").Markup(width).Markup("%\"></div>");
    line.Markup("</td></tr></table></td></tr>").Write();
}

// The difference cell of two times, coloured as the pages colour it.
Line& DifferenceCell(Line& line, const fbits::Difference& d) {
    char text[kMinTimeBuffer];
    PutDifference(text, d);
    return line.Markup(fbits::Above0(d) ? "<td class=\"slower\">" : "<td class=\"faster\">").Add(text).Markup("</td>");
}

void CompareRally(Out& out, const RallyBests& a, const RallyBests& b) {
    const RallyEntry& rally = *a.rally;
    PageLine(out).Markup("<h2>").Add("Rally ").Add(rally.country).Markup("</h2>").Write();
    // Each stage's difference and its bar's milliseconds, found once; the
    // longest bar is the rally's largest difference.
    fbits::Difference differences[kMaxStages];
    uint64_t milliseconds[kMaxStages];
    bool barred[kMaxStages];
    uint64_t longest = 0;
    for (int j = 0; j < a.stageCount; ++j) {
        const bool both = a.timed[j] && b.timed[j];
        if (both) differences[j] = fbits::Differ(fbits::Of(a.best[j]->stageTime), fbits::Of(b.best[j]->stageTime));
        barred[j] = both && Milliseconds(differences[j], milliseconds[j]);
        if (barred[j] && milliseconds[j] > longest) longest = milliseconds[j];
    }
    out.Write("<table class=\"times\">\n", false);
    TimesHeading(out, "1", "2", "Difference");
    for (int j = 0; j < a.stageCount; ++j) {
        if (!a.best[j] && !b.best[j]) continue;
        PageLine row(out);
        StageCell(row.Markup("<tr>"), j + 1, rally.stages[j].title);
        TimeCell(row, a.best[j] != nullptr, a.best[j] ? a.best[j]->stageTime : 0.0f);
        TimeCell(row, b.best[j] != nullptr, b.best[j] ? b.best[j]->stageTime : 0.0f);
        if (a.timed[j] && b.timed[j])
            DifferenceCell(row, differences[j]);
        else
            row.Markup("<td></td>");
        row.Markup("</tr>").Write();
        if (barred[j]) BarRow(out, fbits::Above0(differences[j]), milliseconds[j], longest);
    }
    if (a.summed || b.summed) {
        PageLine sums(out);
        sums.Markup("<tr class=\"sum\"><td class=\"stage\">").Add(kSumOfBests).Markup("</td>");
        TimeCell(sums, a.summed, a.sum);
        TimeCell(sums, b.summed, b.sum);
        if (a.sumTimed && b.sumTimed)
            DifferenceCell(sums, fbits::Differ(fbits::Of(a.sum), fbits::Of(b.sum)));
        else
            sums.Markup("<td></td>");
        sums.Markup("</tr>").Write();
    }
    out.Write("</table>\n", false);
}

void ReportRally(Out& out, const RallyBests& bests) {
    const RallyEntry& rally = *bests.rally;
    PageLine(out).Markup("<h2>").Add("Rally ").Add(rally.country).Markup("</h2>").Write();
    out.Write("<table class=\"times\">\n", false);
    TimesHeading(out, "Check point 1", "Check point 2", "Stage time");
    for (int j = 0; j < bests.stageCount; ++j) {
        const BestResult* best = bests.best[j];
        PageLine row(out);
        StageCell(row.Markup("<tr>"), j + 1, rally.stages[j].title);
        // The pages' texts, "--:--.---" without a record.
        TimeCell(row, true, best ? best->split1 : 0.0f);
        TimeCell(row, true, best ? best->split2 : 0.0f);
        TimeCell(row, true, best ? best->stageTime : 0.0f);
        row.Markup("</tr>").Write();
    }
    if (bests.summed) {
        PageLine sum(out);
        sum.Markup("<tr class=\"sum\"><td class=\"stage\">").Add(kSumOfBests).Markup("</td><td></td><td></td>");
        TimeCell(sum, true, bests.sum).Markup("</tr>").Write();
    }
    out.Write("</table>\n", false);
    if (bests.summed) return;
    PageLine none(out);
    none.Markup("<p>").Add(kSumOfBests).Add(kNoSumYet).Add(" ");
    AddUnsummed(none, bests);
    for (int j = 0; j < bests.stageCount; ++j)
        if (bests.best[j] && bests.faults[j][2] != TimeFault::kNone) AddUnsummedWhy(none.Add(" ("), bests, j).Add(")");
    none.Markup("</p>").Write();
}

void UnknownStages(Out& out, const Analysis& file) {
    if (file.unknownRecords == 0) return;
    PageLine(out).Markup("<h2>").Add(kUnknownStages).Markup("</h2>").Write();
    out.Write("<table class=\"times\">\n", false);
    TimesHeading(out, "Check point 1", "Check point 2", "Stage time");
    int rows = 0;
    for (const BestResult& r : file.file->records) {
        if (rows == kShownRows) break;
        if (StageTitle(r.stageId)) continue;
        ++rows;
        PageLine row(out);
        row.Markup("<tr><td class=\"stage\">").Add("stage id ").Add(r.stageId).Markup("</td>");
        TimeCell(row, true, r.split1);
        TimeCell(row, true, r.split2);
        TimeCell(row, true, r.stageTime).Markup("</tr>").Write();
    }
    out.Write("</table>\n", false);
    More(out, file.unknownRecords, kShownRows, " more record.", " more records.");
}

}  // namespace

int WriteHtml(Out& out, const Analysis& first, const Analysis* second) {
    int problems = 0;
    if (!second) {
        Head(out, "personal bests", first.file->path.Get());
        for (const RallyBests& bests : first.rallies)
            if (bests.withBest > 0) ReportRally(out, bests);
        bool anyWithout = false;
        for (const RallyBests& bests : first.rallies) anyWithout |= bests.withBest == 0;
        if (anyWithout) {
            PageLine without(out);
            AddNoBestYet(without.Markup("<p>"), first);
            without.Markup("</p>").Write();
        }
        UnknownStages(out, first);
        problems = Problems(out, first);
        if (problems == 0) PageLine(out).Markup("<p>").Add(kNoProblems[0]).Markup("</p>").Write();
    } else {
        Head(out, "stage times in two personal-best files", nullptr);
        PageLine files(out);
        files.Markup("<p class=\"path\">").Add("1: ").Whole(first.file->path.Get()).Markup("<br />")
            .Add("2: ").Whole(second->file->path.Get()).Markup("</p>").Write();
        PageLine(out).Markup("<p>").Add("The difference is 1 less 2. Under it, a bar to the left where 1 is faster, "
                                       "in green, to the right where 2 is, in red; the longest in each rally is its "
                                       "largest difference.").Markup("</p>").Write();
        for (int i = 0; i < first.rallies.Count() && i < second->rallies.Count(); ++i)
            if (first.rallies[i].withBest > 0 || second->rallies[i].withBest > 0)
                CompareRally(out, first.rallies[i], second->rallies[i]);
        PageLine tally(out);
        AddTally(tally.Markup("<p>"), TallyOf(first, *second), first.file->path.Get()).Markup("</p>").Write();
        problems = Problems(out, first) + Problems(out, *second);
        if (problems == 0) PageLine(out).Markup("<p>").Add(kNoProblems[1]).Markup("</p>").Write();
    }
    Foot(out);
    return problems;
}
