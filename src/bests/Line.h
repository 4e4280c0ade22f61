// Line: one line of tollvane-bests' output, of any length, the one way the
// tool writes a line. Its text is broken between words into lines of at
// most kLineWidth columns, each after the first indented; a word longer
// than a line stands on a line of its own, whole. A piece added with Whole
// (a path) is one word, its spaces included. A Line made kWhole (a CSV row)
// is never broken; one made kHtml neither, and its text is escaped for a
// page, where Markup adds the page's own. Nothing is ever cut: the text
// goes out through the one buffer the tool owns (Out's), in parts where it
// is longer, and a line is written only by Write. One line is built at a time: a Line takes the
// buffer when it is made. One word of it, a difference, may be coloured;
// the colour is shown only where standard output is a console and the word
// is written in one part, and it is put back after it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bits/Differences.h"

#include "System.h"
#include "memory/List.h"

// The widest line the tool writes: an 80-column console does not wrap it.
constexpr size_t kLineWidth = 79;

// Where the tool writes, whether its differences are coloured (where
// standard output is a console), and the buffer its lines are built in.
// Where `page` is set, what would go to standard output is kept there
// instead (a page to be opened in a browser), unterminated.
struct Out {
    static constexpr size_t kBuffer = 4096;
    System& system;
    bool colours;
    List<char>* page;
    bool noMemory;  // the page found no storage for all of it
    char line[kBuffer + 2];  // and the end of line and the terminator

    void Write(const char* text, bool error);
};

class Line {
public:
    enum Breaking : uint8_t { kBroken, kWhole, kHtml };
    // A line to standard output or, with `error`, standard error; its lines
    // after the first indented by `indent` spaces.
    explicit Line(Out& out, bool error = false, size_t indent = 0, Breaking breaking = kBroken);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    // A text whose spaces are where the line may break.
    Line& Add(const char* text);
    Line& Add(long long value);
    // A count, its thousands separated: "14,283".
    Line& Count(long long value);
    // A text never broken, its spaces included: a path.
    Line& Whole(const char* text);
    // The page's own markup, as it is (a kHtml line's other text is escaped).
    Line& Markup(const char* text);
    // `text` in a column of `width` characters, flush right (or left).
    Line& Right(const char* text, size_t width);
    Line& Right(long long value, size_t width);
    Line& Left(const char* text, size_t width);
    // Spaces up to `column`: what came before, flush left in its column.
    Line& PadTo(size_t column);
    // A time text, flush right: plain mode, or difference mode with its
    // colour (red above 0, green at 0 or below, as the pages colour it).
    Line& Time(float seconds, size_t width);
    Line& Difference(const fbits::Difference& difference, size_t width);
    // Writes the rest with its end of line; spaces at its end are dropped.
    void Write();

private:
    void Put(char c, bool breaks);
    void Escaped(char c, bool breaks);
    void EndWord();
    void BreakBeforeWord();
    void Spill();
    // Writes the buffer's first `count` bytes (or, not `written`, drops
    // them) and keeps the rest, moved to its start.
    void Emit(size_t count, bool written = true);
    // Spaces from `columns` up to `width`: none where it is there already.
    void PadFrom(size_t columns, size_t width);
    size_t Column() const;

    Out& out_;
    char* const buffer_;
    const bool error_;
    const size_t indent_;
    const Breaking breaking_;
    size_t length_ = 0;    // bytes in the buffer
    size_t spaceAt_ = 0;   // where the spaces before the next word begin
    size_t wordAt_ = 0;    // where the word being added begins
    size_t columns_ = 0;   // of the output line before spaceAt_, its indent included
    size_t wordColumns_ = 0;
    bool inWord_ = false;
    bool placed_ = false;   // the output line holds a word
    bool spilled_ = false;  // the word being added was written out in part
    bool colourWord_ = false;            // the word being added is coloured
    size_t colourFrom_ = 0, colourTo_ = 0;  // the coloured word in the buffer
    Colour colour_ = Colour::kPlain;
};

// The columns a UTF-8 text takes: one a character (a wide character of the
// Far East takes two in a console, and is counted as one).
size_t Columns(const char* text);

// The colour of a difference, the pages' rule.
inline Colour DifferenceColour(const fbits::Difference& difference) {
    return fbits::Above0(difference) ? Colour::kSlower : Colour::kNotSlower;
}
