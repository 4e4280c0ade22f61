// TextBuilder: builds a text piece by piece into the caller's fixed buffer,
// for texts whose pieces do not bound their length (a file name, a path),
// so that code reads like the text it makes:
//
//   TextBuilder(path).Add("SavedGames\\").Add(name)
//
// The buffer is always terminated (for a size above 0) and never written
// past: what does not fit is cut at size - 1 characters, where a bounded
// formatted print of the same text would cut it; later pieces are then
// dropped. A buffer of size 0 is left untouched. Nothing is allocated.
// Everything here is inline; a literal is copied with its length known at
// compile time, any other text byte by byte, a number by PutNumber. (Texts
// that their pieces bound are put without checks: Put.h.)
#pragma once

#include <stddef.h>
#include <string.h>

#include "Put.h"

class TextBuilder {
public:
    TextBuilder(char* buffer, size_t size) : buffer_(buffer), size_(size) {
        if (size_ > 0) buffer_[0] = '\0';
    }
    template <size_t N>
    explicit TextBuilder(char (&buffer)[N]) : TextBuilder(buffer, N) {}

    // A text; null reads "(null)", as a formatted print shows it.
    TextBuilder& Add(const char* text) {
        if (!text) text = "(null)";
        if (__builtin_constant_p(__builtin_strlen(text))) return AddKnown(text, __builtin_strlen(text));
        if (size_ == 0) return *this;
        char* out = buffer_ + length_;
        char* const last = buffer_ + size_ - 1;
        while (out < last && *text != '\0') *out++ = *text++;
        *out = '\0';
        length_ = static_cast<size_t>(out - buffer_);
        return *this;
    }
    // At most `length` characters of `text`, stopping at its terminator.
    TextBuilder& Add(const char* text, size_t length) {
        if (size_ == 0) return *this;
        size_t at = length_;
        for (size_t i = 0; i < length && text[i] != '\0' && at + 1 < size_; ++i) buffer_[at++] = text[i];
        buffer_[at] = '\0';
        length_ = at;
        return *this;
    }
    // An integer in decimal (PutNumber).
    TextBuilder& Add(int value) {
        if (value >= 0) return Add(static_cast<unsigned>(value));
        Put('-');
        return Add(0u - static_cast<unsigned>(value));
    }
    TextBuilder& Add(unsigned value) {
        char digits[12];
        return Add(digits, static_cast<size_t>(PutNumber(digits, value) - digits));
    }

    const char* Text() const { return buffer_; }

private:
    // A text whose length is a constant of the compiler's: one fixed copy
    // when it fits whole.
    TextBuilder& AddKnown(const char* text, size_t length) {
        if (length_ + length < size_) {
            memcpy(buffer_ + length_, text, length + 1);
            length_ += length;
            return *this;
        }
        return Add(text, length);
    }
    void Put(char c) {
        if (length_ + 1 < size_) {
            buffer_[length_++] = c;
            buffer_[length_] = '\0';
        }
    }
    char* buffer_;
    size_t size_;
    size_t length_ = 0;
};
