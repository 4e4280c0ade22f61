// Line: one line of tollvane-bests' output, built piece by piece with the
// text builder into the one line buffer the tool owns (Out's: 8191
// characters, past which a line is cut: a CSV heading names two paths three
// times each), then written through the system with its end of line. One
// line is built at a time: a Line takes the buffer when it is made. One
// piece of it, a difference, may be coloured; the colour is shown only where
// standard output is a console, and put back after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bits/FloatBits.h"

#include "System.h"
#include "text/TextBuilder.h"

// Where the tool writes, whether its differences are coloured (where
// standard output is a console), and the buffer its lines are built in.
struct Out {
    System& system;
    bool colours;
    char line[8192];
};

class Line {
public:
    explicit Line(Out& out) : out_(out), builder_(out.line) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    Line& Add(const char* text) {
        builder_.Add(text);
        return *this;
    }
    Line& Add(long long value);
    // `text` in a column of `width` characters, flush right (or left).
    Line& Right(const char* text, size_t width) { return Pad(std::strlen(text), width).Add(text); }
    Line& Right(long long value, size_t width);
    Line& Left(const char* text, size_t width) { return Add(text).Pad(std::strlen(text), width); }
    // Spaces up to `column`: what came before, flush left in its column.
    Line& PadTo(size_t column) { return Pad(std::strlen(out_.line), column); }
    // A time text, flush right: plain mode, or difference mode with its
    // colour (red above 0, green at 0 or below, as the pages colour it).
    Line& Time(float seconds, size_t width);
    Line& Difference(const fbits::Difference& difference, size_t width);
    const char* Text() const { return out_.line; }
    void Write(bool error = false);
    // Written as lines of at most 79 characters, broken at spaces, each
    // after the first indented by `indent` spaces; not coloured.
    void WriteWrapped(bool error, size_t indent);

private:
    Line& Pad(size_t length, size_t width);
    Out& out_;
    TextBuilder builder_;
    size_t colourFrom_ = 0, colourTo_ = 0;
    Colour colour_ = Colour::kPlain;
};

// The widest line the tool writes: an 80-column console does not wrap it.
constexpr size_t kLineWidth = 79;

// The columns a UTF-8 text takes: one a character (a wide character of the
// Far East takes two in a console, and is counted as one).
size_t Columns(const char* text);

// "LEAD PATH TAIL" on one line where it fits kLineWidth, or else LEAD, and
// the path with TAIL on a line of its own, indented (a path longer than a
// line is the one line that may not fit).
void WritePathLine(Out& out, bool error, const char* lead, const char* path, const char* tail = "");

// The colour of a difference, the pages' rule.
inline Colour DifferenceColour(const fbits::Difference& difference) {
    return fbits::Above0(difference) ? Colour::kSlower : Colour::kNotSlower;
}
