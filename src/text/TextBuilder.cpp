/*
 * Forms numbers and times in a local array, then appends them through the bounded Add, which for
 * any size above 0 keeps length_ below size_ and the terminator at buffer_[length_].
 */
#include "TextBuilder.h"

#include "FormatTime.h"

TextBuilder::TextBuilder(char* buffer, size_t size) : buffer_(buffer), size_(size) {
    if (size_ > 0) buffer_[0] = '\0';
}

inline void TextBuilder::Put(char c) {
    if (length_ + 1 < size_) {
        buffer_[length_++] = c;
        buffer_[length_] = '\0';
    }
}

TextBuilder& TextBuilder::Add(const char* text) {
    if (!text) text = "(null)";
    return Add(text, static_cast<size_t>(-1));
}

TextBuilder& TextBuilder::Add(const char* text, size_t length) {
    if (size_ == 0) return *this;
    size_t at = length_;
    for (size_t i = 0; i < length && text[i] != '\0' && at + 1 < size_; ++i) buffer_[at++] = text[i];
    buffer_[at] = '\0';
    length_ = at;
    return *this;
}

// Zeros pad to width, at most the array's twelve digits: 7 at width 3 gives 007.
TextBuilder& TextBuilder::Add(unsigned value, int width) {
    char digits[12];
    char* start = digits + sizeof digits;
    do {
        *--start = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (start > digits && digits + sizeof digits - start < width) *--start = '0';
    return Add(start, static_cast<size_t>(digits + sizeof digits - start));
}

TextBuilder& TextBuilder::Add(int value, int width) {
    if (value >= 0) return Add(static_cast<unsigned>(value), width);
    Put('-');
    // Unsigned subtraction also holds for INT_MIN, whose negation would overflow; the sign uses
    // one place, so -5 at width 3 gives -05.
    return Add(0u - static_cast<unsigned>(value), width - 1);
}

TextBuilder& TextBuilder::AddTime(float seconds, bool showSign) {
    char time[kTimeTextSize];
    return Add(FormatTime(time, seconds, showSign));
}
