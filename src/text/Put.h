// Put: writers that put one piece of text at `out`, leave the text
// terminated there and return where it ends, with no check of room: the
// caller has made it (each says how much). The pages compose their texts,
// whose length their pieces bound, with them directly; TextBuilder checks
// room, piece by piece, for texts of any length.
//
// A name is a text in a slot of its own (Name below), as every name of the
// catalogue is (catalogue/Catalogue.h): the slot is copied whole and its
// last byte says where the text ends, so that a name costs the same few
// moves whatever its length, with no search for its end.
#pragma once

#include <stddef.h>
#include <string.h>

// A literal, with its terminator: room for all of it.
template <size_t N>
inline char* PutLiteral(char* out, const char (&text)[N]) {
    memcpy(out, text, N);
    return out + N - 1;
}

constexpr size_t kNameSlot = 16;

// A name's slot of `Slot` bytes: the text, zeros, and in the last byte the
// number of bytes between the text's terminator and that byte (0 when the
// text fills the slot, the last byte then being its terminator). The text
// reads as any terminated text. Made at compile time from a literal that
// fits.
template <size_t Slot = kNameSlot>
struct Name {
    char text[Slot] = {};
    template <size_t N>
    constexpr Name(const char (&name)[N]) {  // implicit: a table of names reads as its literals
        static_assert(N <= Slot, "a name fits its slot");
        for (size_t i = 0; i + 1 < N; ++i) text[i] = name[i];
        text[Slot - 1] = static_cast<char>(Slot - N);
    }
};

// The text of a Name<Slot> (above): room for its whole slot.
template <size_t Slot = kNameSlot>
__attribute__((always_inline)) inline char* PutName(char* out, const char* name) {
    memcpy(out, name, Slot);
    return out + (Slot - 1) - static_cast<unsigned char>(name[Slot - 1]);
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
