#include "Report.h"

#include <cmath>

#include "catalogue/Catalogue.h"
#include "text/TextBuilder.h"

namespace {

const char* Time(char (&text)[32], float seconds) { return TextBuilder(text).AddTime(seconds, false); }

bool Finite(float value) { return std::isfinite(value); }

}  // namespace

int PrintReport(std::FILE* out, const List<BestResult>& records, const ReadingEnd& end) {
    std::fprintf(out, "%6s  %6s  %-14s %13s %13s %13s\n", "record", "stage", "name", "check point 1",
                 "check point 2", "stage time");
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        const char* name = StageTitle(r.stageId);
        char t1[32], t2[32], t3[32];
        std::fprintf(out, "%6d  %6d  %-14s %13s %13s %13s\n", i + 1, static_cast<int>(r.stageId),
                     name ? name : "?", Time(t1, r.split1), Time(t2, r.split2), Time(t3, r.stageTime));
    }
    std::fprintf(out, "%d record%s\n", records.Count(), records.Count() == 1 ? "" : "s");

    int problems = 0;
    // How the reading ended: a read that failed, the end record, or the end of the file.
    if (end.readFailed) {
        std::fprintf(out, "problem: reading failed after record %d; the pages use the records before it\n",
                     records.Count());
        ++problems;
    } else if (end.lastGot == sizeof(BestResult)) {
        const long after = end.size - end.position;
        if (after > 0) {
            std::fprintf(out, "problem: %ld byte%s after the end record are never read\n", after,
                         after == 1 ? "" : "s");
            ++problems;
        }
    } else if (end.lastGot > 0) {
        std::fprintf(out, "problem: the file ends in a partial record of %u bytes, which is dropped\n", end.lastGot);
        ++problems;
    } else if (end.size < kResultsHeaderSize) {
        std::fprintf(out, "problem: the file is shorter than its %d-byte header\n", kResultsHeaderSize);
        ++problems;
    } else {
        std::fprintf(out, "note: the file ends without an end record\n");
    }
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        int first = i;
        for (int j = 0; j < i; ++j)
            if (records[j].stageId == r.stageId) {
                first = j;
                break;
            }
        if (first != i) {
            std::fprintf(out, "problem: stage %d appears again in record %d; the pages use record %d\n",
                         static_cast<int>(r.stageId), i + 1, first + 1);
            ++problems;
        }
        if (!StageTitle(r.stageId)) {
            std::fprintf(out, "problem: stage %d of record %d is in no rally of the catalogue\n",
                         static_cast<int>(r.stageId), i + 1);
            ++problems;
        }
        if (!Finite(r.split1) || !Finite(r.split2) || !Finite(r.stageTime)) {
            std::fprintf(out, "problem: record %d holds a time that is not a finite number\n", i + 1);
            ++problems;
        }
    }
    return problems;
}
