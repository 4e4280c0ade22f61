#include "Analysis.h"
#include "Report.h"

namespace {

const char* Plural(long long count) { return count == 1 ? "" : "s"; }

}  // namespace

int WriteRecords(Out& out, const BestsFile& file) {
    const List<BestResult>& records = file.records;
    WriteTitle(out, "personal bests in", file.path.Get());
    Line().Right("record", 6).Add("  ").Right("stage", 6).Add("  ").Left("name", 14).Add(" ")
        .Right("check point 1", 13).Add(" ").Right("check point 2", 13).Add(" ").Right("stage time", 13).Write(out);
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        const char* name = StageTitle(r.stageId);
        Line().Right(i + 1, 6).Add("  ").Right(r.stageId, 6).Add("  ").Left(name ? name : "?", 14).Add(" ")
            .Time(r.split1, 13).Add(" ").Time(r.split2, 13).Add(" ").Time(r.stageTime, 13).Write(out);
    }
    Line().Add(records.Count()).Add(" record").Add(Plural(records.Count())).Write(out);

    int problems = 0;
    const EndingFacts ending = EndingOf(file);
    switch (ending.ending) {
    case Ending::kReadFailed:
        Line().Add("problem: reading failed after record ").Add(records.Count())
            .Add("; the pages use the records before it").Write(out);
        ++problems;
        break;
    case Ending::kAfterEnd:
        Line().Add("problem: ").Add(ending.bytes).Add(" byte").Add(Plural(ending.bytes))
            .Add(" after the end record are never read").Write(out);
        ++problems;
        break;
    case Ending::kPartial:
        Line().Add("problem: the file ends in a partial record of ").Add(ending.bytes)
            .Add(" bytes, which is dropped").Write(out);
        ++problems;
        break;
    case Ending::kShort:
        Line().Add("problem: the file is shorter than its ").Add(kResultsHeaderSize).Add("-byte header").Write(out);
        ++problems;
        break;
    case Ending::kNoEndMark: Line().Add("note: the file ends without an end record").Write(out); break;
    case Ending::kEndMark: break;
    }
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        const int first = FirstRecordOf(records, i);
        if (first != i) {
            Line().Add("problem: stage ").Add(r.stageId).Add(" appears again in record ").Add(i + 1)
                .Add("; the pages use record ").Add(first + 1).Write(out);
            ++problems;
        }
        if (!StageTitle(r.stageId)) {
            Line().Add("problem: stage ").Add(r.stageId).Add(" of record ").Add(i + 1)
                .Add(" is in no rally of the catalogue").Write(out);
            ++problems;
        }
        const float times[3] = {r.split1, r.split2, r.stageTime};
        for (int k = 0; k < 3; ++k) {
            const TimeFault fault = FaultOf(times[k]);
            if (fault == TimeFault::kNone) continue;
            Line().Add("problem: record ").Add(i + 1).Add("'s ").Add(kTimeLabels[k]).Add(" ").Add(FaultText(fault))
                .Write(out);
            ++problems;
        }
    }
    return problems;
}
