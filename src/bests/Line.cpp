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

Line::Line(Out& out, bool error, size_t indent, Breaking breaking)
    : out_(out), buffer_(out.line), error_(error), indent_(indent), breaking_(breaking) {}

void Out::Write(const char* text, bool error) {
    if (!page || error) {
        system.Write(text, error);
        return;
    }
    for (; *text; ++text)
        if (!page->Append(*text)) noMemory = true;
}

Line& Line::Add(const char* text) {
    for (; *text; ++text) Escaped(*text, true);
    return *this;
}

Line& Line::Whole(const char* text) {
    for (; *text; ++text) Escaped(*text, false);
    return *this;
}

Line& Line::Markup(const char* text) {
    for (; *text; ++text) Put(*text, false);
    return *this;
}

// A page's text escaped: & < > " as the page's markup cannot be mistaken
// for; elsewhere as it is.
void Line::Escaped(char c, bool breaks) {
    if (breaking_ != kHtml) return Put(c, breaks);
    const char* entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : nullptr;
    if (!entity) return Put(c, false);
    for (; *entity; ++entity) Put(*entity, false);
}

Line& Line::Add(long long value) {
    char digits[24];
    return Add(PutSigned(digits, value));
}

Line& Line::Count(long long value) {
    char digits[24];
    const char* text = PutSigned(digits, value);
    if (*text == '-') Put(*text++, true);
    for (size_t left = std::strlen(text); left > 0; --left) {
        Put(*text++, true);
        if (left > 1 && left % 3 == 1) Put(',', true);
    }
    return *this;
}

Line& Line::Right(const char* text, size_t width) {
    PadFrom(Columns(text), width);
    return Add(text);
}

Line& Line::Right(long long value, size_t width) {
    char digits[24];
    return Right(PutSigned(digits, value), width);
}

Line& Line::Left(const char* text, size_t width) {
    Add(text);
    PadFrom(Columns(text), width);
    return *this;
}

Line& Line::PadTo(size_t column) {
    PadFrom(Column(), column);
    return *this;
}

Line& Line::Time(float seconds, size_t width) {
    char time[kMinTimeBuffer];
    return Right(FormatTime(time, seconds, false), width);
}

Line& Line::Difference(const fbits::Difference& difference, size_t width) {
    char time[kMinTimeBuffer];
    PutDifference(time, difference);
    PadFrom(Columns(time), width);
    colourWord_ = true;
    colour_ = DifferenceColour(difference);
    Add(time);
    EndWord();
    return *this;
}

void Line::PadFrom(size_t columns, size_t width) {
    for (; columns < width; ++columns) Put(' ', true);
}

size_t Line::Column() const {
    const size_t spaces = (inWord_ ? wordAt_ : length_) - spaceAt_;
    return columns_ + spaces + (inWord_ ? wordColumns_ : 0);
}

void Line::Put(char c, bool breaks) {
    if (breaking_ == kBroken && breaks && c == ' ') {
        EndWord();
    } else if (!inWord_) {
        inWord_ = true;
        wordAt_ = length_;
        wordColumns_ = 0;
    }
    buffer_[length_++] = c;
    if (inWord_ && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++wordColumns_;
    if (length_ == Out::kBuffer) Spill();
}

// The word being added is whole: it stays on the output line where it
// fits, or where the line holds no word yet; else the line ends before it.
void Line::EndWord() {
    if (!inWord_) return;
    inWord_ = false;
    if (!spilled_ && placed_ && columns_ + (wordAt_ - spaceAt_) + wordColumns_ > kLineWidth)
        BreakBeforeWord();
    else
        columns_ += wordAt_ - spaceAt_;
    columns_ += wordColumns_;
    if (colourWord_ && !spilled_) {
        colourFrom_ = wordAt_;
        colourTo_ = length_;
    }
    colourWord_ = false;
    placed_ = true;
    spilled_ = false;
    spaceAt_ = wordAt_ = length_;
}

// Writes the output line up to the word being added, with its end; the
// spaces before the word go, and the word starts the next line, indented.
void Line::BreakBeforeWord() {
    if (wordAt_ > spaceAt_) {
        buffer_[spaceAt_] = '\n';  // in place of the first space
        const size_t spaces = wordAt_ - spaceAt_;
        Emit(spaceAt_ + 1);
        Emit(spaces - 1, false);
    } else {
        Emit(spaceAt_);
        out_.Write("\n", error_);
    }
    spaceAt_ = wordAt_ = 0;
    if (indent_ + length_ <= Out::kBuffer) {
        std::memmove(buffer_ + indent_, buffer_, length_);
        std::memset(buffer_, ' ', indent_);
        length_ += indent_;
        spaceAt_ = wordAt_ = indent_;
    } else {
        for (size_t n = 0; n < indent_; ++n) out_.Write(" ", error_);
    }
    columns_ = indent_;
}

// The buffer is full. Within a word: the word is then longer than any
// line, and stands on a line of its own, written out as it comes. In a
// row never broken (a CSV row): written out as it comes.
void Line::Spill() {
    if (breaking_ == kBroken && inWord_ && !spilled_) {
        spilled_ = true;
        if (placed_) {
            BreakBeforeWord();
        } else {
            columns_ += wordAt_ - spaceAt_;  // the spaces before it stay: the line's own indent
        }
    } else if (breaking_ == kBroken && !inWord_) {
        columns_ += length_ - spaceAt_;
    }
    Emit(length_);
    spaceAt_ = wordAt_ = 0;
}

void Line::Write() {
    EndWord();
    length_ = spaceAt_;  // no spaces at the end: an empty column at the end of a row is nothing
    buffer_[length_++] = '\n';
    Emit(length_);
    columns_ = wordColumns_ = 0;
    spaceAt_ = wordAt_ = 0;
    placed_ = false;
}

void Line::Emit(size_t count, bool written) {
    System& system = out_.system;
    const auto write = [&](size_t from, size_t to) {
        if (from >= to) return;
        const char kept = buffer_[to];
        buffer_[to] = '\0';
        out_.Write(buffer_ + from, error_);
        buffer_[to] = kept;
    };
    const bool coloured = colourTo_ > colourFrom_ && colourTo_ <= count && out_.colours && !error_ && !out_.page;
    if (written && coloured) {
        write(0, colourFrom_);
        system.SetColour(colour_);
        write(colourFrom_, colourTo_);
        system.SetColour(Colour::kPlain);
        write(colourTo_, count);
    } else if (written) {
        write(0, count);
    }
    if (colourFrom_ >= count) {
        colourFrom_ -= count;
        colourTo_ -= count;
    } else {
        colourFrom_ = colourTo_ = 0;
    }
    std::memmove(buffer_, buffer_ + count, length_ - count);
    length_ -= count;
}

size_t Columns(const char* text) {
    size_t columns = 0;
    for (; *text; ++text) columns += (static_cast<unsigned char>(*text) & 0xC0) != 0x80;
    return columns;
}
