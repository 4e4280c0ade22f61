#include "bits/Differences.h"
#include "Report.h"
#include "text/FormatTime.h"

namespace {

// A field, quoted where it holds a comma, a quote or a line break (a quote
// inside doubled), as spreadsheets read it.
void AddField(Line& line, const char* text, bool first = false) {
    if (!first) line.Add(",");
    bool quoted = false;
    for (const char* c = text; *c; ++c) quoted = quoted || *c == ',' || *c == '"' || *c == '\n' || *c == '\r';
    if (!quoted) {
        line.Whole(text);
        return;
    }
    line.Add("\"");
    char one[2] = {'\0', '\0'};
    for (const char* c = text; *c; ++c) {
        one[0] = *c;
        line.Whole(*c == '"' ? "\"\"" : one);
    }
    line.Add("\"");
}

void AddNumber(Line& line, long long value) {
    line.Add(",").Add(value);  // digits and a sign: never quoted
}

// A time in seconds, or an empty field where the pages show no time or the
// time has a fault (the problems say which): a number or nothing.
void AddSeconds(Line& line, float seconds, TimeFault fault) {
    char text[kMinTimeBuffer] = "";
    if (fault == TimeFault::kNone) PutSeconds(text, seconds);
    AddField(line, text);
}

// The three times of stage `j`'s record, or three empty fields without one.
void AddRecord(Line& line, const RallyBests& bests, int j) {
    const BestResult* best = bests.best[j];
    if (!best) {
        for (int k = 0; k < 3; ++k) AddField(line, "");
        return;
    }
    AddSeconds(line, best->split1, bests.faults[j][0]);
    AddSeconds(line, best->split2, bests.faults[j][1]);
    AddSeconds(line, best->stageTime, bests.faults[j][2]);
}

// Each time's heading, after the file's path where there are two files
// (the label alone should a path's heading find no storage).
void AddHeading(Line& line, const char* path) {
    for (const char* label : kTimeLabels) {
        Text heading;
        AddField(line, heading.Set(path ? path : "", path ? ": " : "", label) ? heading.Get() : label);
    }
}

}  // namespace

int WriteCsv(Out& out, const Analysis& first, const Analysis* second) {
    // UTF-8, with the byte-order mark a spreadsheet needs to read it so
    // (names of folders in any language); not on a console, which shows it.
    if (!out.colours) out.Write("\xEF\xBB\xBF", false);
    Line heading(out, false, 0, Line::kWhole);
    AddField(heading, "rally", true);
    AddField(heading, "stage");
    AddField(heading, "title");
    AddField(heading, "stage id");
    AddHeading(heading, second ? first.file->path.Get() : nullptr);
    if (second) {
        AddHeading(heading, second->file->path.Get());
        AddField(heading, "stage time difference");
    }
    heading.Write();
    for (int i = 0; i < first.rallies.Count(); ++i) {
        const RallyBests& a = first.rallies[i];
        const RallyBests* b = second && i < second->rallies.Count() ? &second->rallies[i] : nullptr;
        const RallyEntry& rally = *a.rally;
        for (int j = 0; j < a.stageCount; ++j) {
            if (!a.best[j] && !(b && b->best[j])) continue;
            Line row(out, false, 0, Line::kWhole);
            AddField(row, rally.country, true);
            AddNumber(row, j + 1);
            AddField(row, rally.stages[j].title);
            AddNumber(row, rally.stages[j].stageId);
            AddRecord(row, a, j);
            if (b) {
                AddRecord(row, *b, j);
                if (a.timed[j] && b->timed[j]) {
                    float difference;
                    fbits::Store(difference, fbits::Narrow(fbits::Differ(fbits::Of(a.best[j]->stageTime),
                                                                         fbits::Of(b->best[j]->stageTime))));
                    // Of two times, each below 2^32 ms: a number, negative too.
                    char text[kMinTimeBuffer] = "0.000";
                    if (!fbits::IsZero(fbits::Of(difference))) PutSeconds(text, difference);
                    AddField(row, text);
                } else {
                    AddField(row, "");
                }
            }
            row.Write();
        }
    }
    int problems = WriteProblems(out, first, true);
    if (second) problems += WriteProblems(out, *second, true);
    return problems;
}
