#include "Analysis.h"
#include "bits/FloatBits.h"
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
        line.Add(text);
        return;
    }
    line.Add("\"");
    char one[2] = {'\0', '\0'};
    for (const char* c = text; *c; ++c) {
        one[0] = *c;
        line.Add(*c == '"' ? "\"\"" : one);
    }
    line.Add("\"");
}

void AddNumber(Line& line, long long value) {
    line.Add(",").Add(value);  // digits and a sign: never quoted
}

// A time in seconds, or an empty field where the pages show no time or the
// time has a fault (the problems say which): a number or nothing.
void AddSeconds(Line& line, float seconds) {
    char text[kMinTimeBuffer] = "";
    if (FaultOf(seconds) == TimeFault::kNone) PutSeconds(text, seconds);
    AddField(line, text);
}

// The three times of a record, or three empty fields without one.
void AddRecord(Line& line, const BestResult* best) {
    AddSeconds(line, best ? best->split1 : 0.0f);
    AddSeconds(line, best ? best->split2 : 0.0f);
    AddSeconds(line, best ? best->stageTime : 0.0f);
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

int WriteCsv(Out& out, const List<RallyEntry>& rallies, const BestsFile& first, const BestsFile* second) {
    // UTF-8, with the byte-order mark a spreadsheet needs to read it so
    // (names of folders in any language); not on a console, which shows it.
    if (!out.colours) out.system.Write("\xEF\xBB\xBF", false);
    Line heading(out);
    AddField(heading, "rally", true);
    AddField(heading, "stage");
    AddField(heading, "title");
    AddField(heading, "stage id");
    AddHeading(heading, second ? first.path.Get() : nullptr);
    if (second) {
        AddHeading(heading, second->path.Get());
        AddField(heading, "stage time difference");
    }
    heading.Write();
    for (const RallyEntry& rally : rallies) {
        const RallyBests a = BestsOf(first, rally);
        const RallyBests b = second ? BestsOf(*second, rally) : RallyBests{};
        for (int j = 0; j < a.stageCount; ++j) {
            const BestResult* mine = a.best[j];
            const BestResult* other = second ? b.best[j] : nullptr;
            if (!mine && !other) continue;
            Line row(out);
            AddField(row, rally.country, true);
            AddNumber(row, j + 1);
            AddField(row, rally.stages[j].title);
            AddNumber(row, rally.stages[j].stageId);
            AddRecord(row, mine);
            if (second) {
                AddRecord(row, other);
                if (mine && other && IsTime(mine->stageTime) && IsTime(other->stageTime)) {
                    float difference;
                    fbits::Store(difference, fbits::Narrow(fbits::Differ(fbits::Of(mine->stageTime),
                                                                         fbits::Of(other->stageTime))));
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
