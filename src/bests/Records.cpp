/*
 * Prints one analysed file as a table of its records in file order, then its problems by record
 * number and stage id. The table comes straight from the record list, and the problem lines reach
 * into the same list through the index a problem carries. The problem count it returns adds to the
 * run's exit status.
 */
#include "Report.h"

namespace {

const char* Plural(long long count) { return count == 1 ? "" : "s"; }

}  // namespace

int WriteRecords(Out& out, const Analysis& file) {
    const List<BestResult>& records = file.file->records;
    WriteTitle(out, "personal bests in", file.file->path.Get());
    Line(out).Right("record", 6).Add("  ").Right("stage", 6).Add("  ").Left("name", 14).Add(" ")
        .Right("check point 1", 13).Add(" ").Right("check point 2", 13).Add(" ").Right("stage time", 13).Write();
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        const char* name = StageTitle(r.stageId);
        // Row numbers count from 1, as the problem lines below do, so index 0 is record 1 in both.
        // A stage id without a title keeps its row, with "?" as its name.
        Line(out).Right(i + 1, 6).Add("  ").Right(r.stageId, 6).Add("  ").Left(name ? name : "?", 14).Add(" ")
            .Time(r.split1, 13).Add(" ").Time(r.split2, 13).Add(" ").Time(r.stageTime, 13).Write();
    }
    Line(out).Add(records.Count()).Add(" record").Add(Plural(records.Count())).Write();

    if (file.ending == Ending::kNoEndMark) Line(out).Add("note: the file ends without an end record").Write();
    const int64_t bytes = file.endingBytes;
    for (const Problem& p : file.problems) {
        Line line(out, false, 4);
        line.Add("problem: ");
        // An ending problem concerns the file as a whole, so it is told from file.ending and
        // finished before records[p.record] is read: a file shorter than its header may have no
        // record to index.
        if (p.kind == Problem::kEnding) {
            if (file.ending == Ending::kReadFailed)
                line.Add("reading failed after record ").Add(records.Count()).Add("; the pages use the records before it");
            else if (file.ending == Ending::kAfterEnd)
                line.Add(bytes).Add(" byte").Add(Plural(bytes)).Add(" after the end record are never read");
            else if (file.ending == Ending::kPartial)
                line.Add("the file ends in a partial record of ").Add(bytes).Add(" bytes, which is dropped");
            else
                line.Add("the file is shorter than its ").Add(kResultsHeaderSize).Add("-byte header");
            line.Write();
            continue;
        }
        const BestResult& r = records[p.record];
        switch (p.kind) {
        case Problem::kEnding: break;
        case Problem::kUnknownStage:
            line.Add("stage ").Add(r.stageId).Add(" (");
            // Names all the records, however many, where AddProblem's list of them is cut.
            AddRecordsOfStage(line, file, p, false, true).Add(") is in no rally of the catalogue");
            break;
        case Problem::kTwice:
            line.Add("stage ").Add(r.stageId).Add(" is in ");
            AddRecordsOfStage(line, file, p, false, true).Add("; the pages use record ").Add(p.record + 1);
            break;
        case Problem::kTimeFault:
            line.Add("record ").Add(p.record + 1).Add("'s ").Add(kTimeLabels[p.time]).Add(" ").Add(FaultText(p.fault));
            break;
        }
        line.Write();
    }
    return file.problems.Count();
}
