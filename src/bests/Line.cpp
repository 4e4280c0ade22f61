#include "Line.h"

#include <cstring>

#include "text/FormatTime.h"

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

// `value` in decimal, with its sign, at `out` (room for 22 characters).
const char* PutSigned(char (&out)[24], long long value) {
    const unsigned long long magnitude = static_cast<unsigned long long>(value);
    out[0] = '-';
    PutWide(out + (value < 0), value < 0 ? 0ull - magnitude : magnitude);
    return out;
}

}  // namespace

Line& Line::Add(long long value) {
    char digits[24];
    return Add(PutSigned(digits, value));
}

Line& Line::Right(long long value, size_t width) {
    char digits[24];
    return Right(PutSigned(digits, value), width);
}

Line& Line::Time(float seconds, size_t width) {
    char time[kMinTimeBuffer];
    return Right(FormatTime(time, seconds, false), width);
}

Line& Line::Difference(const fbits::Difference& difference, size_t width) {
    char time[kMinTimeBuffer];
    PutDifference(time, difference);
    Pad(std::strlen(time), width);
    colourFrom_ = std::strlen(out_.line);
    Add(time);
    colourTo_ = std::strlen(out_.line);
    colour_ = DifferenceColour(difference);
    return *this;
}

Line& Line::Pad(size_t length, size_t width) {
    for (size_t n = length; n < width; ++n) builder_.Add(" ");
    return *this;
}

void Line::Write(bool error) {
    Out& out = out_;
    char* const text_ = out.line;
    // No spaces at the end: an empty column at the end of a row is nothing.
    size_t length = std::strlen(text_);
    while (length > 0 && text_[length - 1] == ' ') text_[--length] = '\0';
    if (colourTo_ > length) colourTo_ = length;
    if (colourTo_ > colourFrom_ && out.colours && !error) {
        const char kept = text_[colourFrom_];
        text_[colourFrom_] = '\0';
        out.system.Write(text_, false);
        text_[colourFrom_] = kept;
        const char after = text_[colourTo_];
        text_[colourTo_] = '\0';
        out.system.SetColour(colour_);
        out.system.Write(text_ + colourFrom_, false);
        out.system.SetColour(Colour::kPlain);
        text_[colourTo_] = after;
        out.system.Write(text_ + colourTo_, false);
    } else {
        out.system.Write(text_, error);
    }
    out.system.Write("\n", error);
}

size_t Columns(const char* text) {
    size_t columns = 0;
    for (; *text; ++text) columns += (static_cast<unsigned char>(*text) & 0xC0) != 0x80;
    return columns;
}

void WritePathLine(Out& out, bool error, const char* lead, const char* path, const char* tail) {
    if (Columns(lead) + 1 + Columns(path) + Columns(tail) <= kLineWidth) {
        Line(out).Add(lead).Add(" ").Add(path).Add(tail).Write(error);
        return;
    }
    Line(out).Add(lead).Write(error);
    Line(out).Add("  ").Add(path).Add(tail).Write(error);
}

void Line::WriteWrapped(bool error, size_t indent) {
    // Piece by piece straight to the system: the line's own buffer holds the
    // text being cut.
    System& system = out_.system;
    const auto put = [&](size_t margin, const char* part) {
        for (size_t n = 0; n < margin; ++n) system.Write(" ", error);
        system.Write(part, error);
        system.Write("\n", error);
    };
    char* start = out_.line;
    size_t end = std::strlen(start);  // no spaces at the end, as Write leaves none
    while (end > 0 && start[end - 1] == ' ') start[--end] = '\0';
    for (size_t margin = 0;; margin = indent) {
        const size_t length = std::strlen(start);
        if (margin + length <= kLineWidth) return put(margin, start);
        // The last space within the width, or else the first one after it.
        size_t cut = kLineWidth - margin;
        while (cut > 0 && start[cut] != ' ') --cut;
        if (cut == 0) {
            while (cut < length && start[cut] != ' ') ++cut;
            if (cut == length) return put(margin, start);
        }
        start[cut] = '\0';
        put(margin, start);
        start += cut + 1;
        while (*start == ' ') ++start;
    }
}
