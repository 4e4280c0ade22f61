#include "Report.h"

#include <cmath>
#include <cstring>

#include "catalogue/Catalogue.h"
#include "text/FormatTime.h"
#include "text/TextBuilder.h"

namespace {

// `magnitude` in decimal at `out` (room for 21 characters): what 32 bits
// hold by PutNumber; above, the part above the last nine digits first, then
// those nine (PutNumber's text of them plus 10^9, without its leading 1).
char* PutWide(char* out, unsigned long long magnitude) {
    if (magnitude <= 0xFFFFFFFFu) return PutNumber(out, static_cast<unsigned>(magnitude));
    out = PutWide(out, magnitude / 1000000000u);
    char nine[12];
    PutNumber(nine, static_cast<unsigned>(magnitude % 1000000000u) + 1000000000u);
    std::memcpy(out, nine + 1, 10);  // with the terminator
    return out + 9;
}

// One line of the report, cut at 511 characters (a name and a few numbers
// never come near).
class Line {
public:
    Line() = default;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Line& Add(const char* text) {
        builder_.Add(text);
        return *this;
    }
    Line& Add(long long value) {
        char digits[24];
        char* out = digits;
        if (value < 0) *out++ = '-';
        const unsigned long long magnitude = static_cast<unsigned long long>(value);
        PutWide(out, value < 0 ? 0ull - magnitude : magnitude);
        return Add(digits);
    }
    // `text` in a column of `width` characters, flush right (or left).
    Line& Right(const char* text, size_t width) { return Pad(text, width).Add(text); }
    Line& Right(long long value, size_t width) {
        Line number;
        return Right(number.Add(value).Text(), width);
    }
    Line& Left(const char* text, size_t width) { return Add(text).Pad(text, width); }
    Line& Time(float seconds, size_t width) {
        char time[kMinTimeBuffer];
        return Right(FormatTime(time, seconds, false), width);
    }
    const char* Text() const { return text_; }
    void Print(std::FILE* out) {
        builder_.Add("\n");
        std::fputs(text_, out);
    }

private:
    Line& Pad(const char* text, size_t width) {
        for (size_t n = std::strlen(text); n < width; ++n) builder_.Add(" ");
        return *this;
    }
    char text_[512];
    TextBuilder builder_{text_};
};

const char* Plural(long long count) { return count == 1 ? "" : "s"; }

bool Finite(float value) { return std::isfinite(value); }

}  // namespace

int PrintReport(std::FILE* out, const List<BestResult>& records, const ReadingEnd& end) {
    Line().Right("record", 6).Add("  ").Right("stage", 6).Add("  ").Left("name", 14).Add(" ")
        .Right("check point 1", 13).Add(" ").Right("check point 2", 13).Add(" ").Right("stage time", 13).Print(out);
    for (int i = 0; i < records.Count(); ++i) {
        const BestResult& r = records[i];
        const char* name = StageTitle(r.stageId);
        Line().Right(i + 1, 6).Add("  ").Right(r.stageId, 6).Add("  ").Left(name ? name : "?", 14).Add(" ")
            .Time(r.split1, 13).Add(" ").Time(r.split2, 13).Add(" ").Time(r.stageTime, 13).Print(out);
    }
    Line().Add(records.Count()).Add(" record").Add(Plural(records.Count())).Print(out);

    int problems = 0;
    // How the reading ended: a read that failed, the end record, or the end of the file.
    if (end.readFailed) {
        Line().Add("problem: reading failed after record ").Add(records.Count())
            .Add("; the pages use the records before it").Print(out);
        ++problems;
    } else if (end.lastGot == sizeof(BestResult)) {
        const long long after = end.size - end.position;
        if (after > 0) {
            Line().Add("problem: ").Add(after).Add(" byte").Add(Plural(after))
                .Add(" after the end record are never read").Print(out);
            ++problems;
        }
    } else if (end.lastGot > 0) {
        Line().Add("problem: the file ends in a partial record of ").Add(end.lastGot)
            .Add(" bytes, which is dropped").Print(out);
        ++problems;
    } else if (end.size < kResultsHeaderSize) {
        Line().Add("problem: the file is shorter than its ").Add(kResultsHeaderSize).Add("-byte header").Print(out);
        ++problems;
    } else {
        Line().Add("note: the file ends without an end record").Print(out);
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
            Line().Add("problem: stage ").Add(r.stageId).Add(" appears again in record ").Add(i + 1)
                .Add("; the pages use record ").Add(first + 1).Print(out);
            ++problems;
        }
        if (!StageTitle(r.stageId)) {
            Line().Add("problem: stage ").Add(r.stageId).Add(" of record ").Add(i + 1)
                .Add(" is in no rally of the catalogue").Print(out);
            ++problems;
        }
        if (!Finite(r.split1) || !Finite(r.split2) || !Finite(r.stageTime)) {
            Line().Add("problem: record ").Add(i + 1).Add(" holds a time that is not a finite number").Print(out);
            ++problems;
        }
    }
    return problems;
}
