// TextBuilder: builds a text piece by piece into the caller's fixed buffer,
// so that code reads like the text it makes:
//
//   TextBuilder(row).Add("Continue: ").Add(title).Add(" (").Add(n).Add(" of ").Add(count).Add(")")
//
// The buffer is always terminated (for a size above 0) and never written
// past: what does not fit is cut at size - 1 characters, where a bounded
// formatted print of the same text would cut it; later pieces are then
// dropped. A buffer of size 0 is left untouched. Nothing is allocated.
#pragma once

#include <stddef.h>

class TextBuilder {
public:
    TextBuilder(char* buffer, size_t size);
    template <size_t N>
    explicit TextBuilder(char (&buffer)[N]) : TextBuilder(buffer, N) {}

    // A text; null reads "(null)", as a formatted print shows it.
    TextBuilder& Add(const char* text);
    // At most `length` characters of `text`, stopping at its terminator.
    TextBuilder& Add(const char* text, size_t length);
    // An integer in decimal, with at least `width` digits (zero-padded after
    // the sign), as %0<width>d gives it.
    TextBuilder& Add(int value, int width = 0);
    TextBuilder& Add(unsigned value, int width = 0);
    // The time text of `seconds` (FormatTime).
    TextBuilder& AddTime(float seconds, bool showSign);

    const char* Text() const { return buffer_; }
    operator const char*() const { return buffer_; }
    size_t Length() const { return length_; }

private:
    void Put(char c);
    char* buffer_;
    size_t size_;
    size_t length_ = 0;
};
