// Put: writers that put one piece of text at `out`, leave the text
// terminated there and return where it ends, with no check of room: the
// caller has made it (each says how much). The pages compose their texts,
// whose length their pieces bound, with them directly; TextBuilder checks
// room, piece by piece, for texts of any length.
//
// A name is a text that lies at the start of a zero-padded slot whose size
// is a multiple of 16 bytes, as every name of the catalogue does
// (catalogue/Catalogue.h): it is copied four bytes at a time up to the
// piece that ends it, which reads no byte outside its slot and needs room
// for the whole slot (little-endian, as every target is).
#pragma once

#include <stddef.h>
#include <string.h>

#include <stdint.h>

// A literal, with its terminator: room for all of it.
template <size_t N>
inline char* PutLiteral(char* out, const char (&text)[N]) {
    memcpy(out, text, N);
    return out + N - 1;
}

// A name (above): room for its whole slot.
__attribute__((always_inline)) inline char* PutName(char* out, const char* name) {
    for (;; out += 4, name += 4) {
        uint32_t word;
        memcpy(&word, name, 4);
        memcpy(out, &word, 4);
        // A zero byte's high bit, set in the lowest place that holds one (a
        // higher place may be set falsely, never a lower one).
        const uint32_t zeros = (word - 0x01010101u) & ~word & 0x80808080u;
        if (zeros) return out + __builtin_ctz(zeros) / 8;
    }
}

namespace put {
// PutNumber's numbers of two digits and more, out of line: call PutNumber.
char* PutDigits(char* out, unsigned value);
}  // namespace put

// A number in decimal, the writer of decimal numbers of any length
// (TextBuilder, a time text's minutes of three digits and more, and the
// bests report write theirs with it; the time text puts its fixed fields of
// two and three digits itself): room for 11 characters. One digit inline,
// as the numbers of the pages have.
__attribute__((always_inline)) inline char* PutNumber(char* out, unsigned value) {
    if (value >= 10) return put::PutDigits(out, value);
    out[0] = static_cast<char>('0' + value);
    out[1] = '\0';
    return out + 1;
}
