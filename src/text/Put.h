// Put: writers that put one piece of text at `out`, leave the text
// terminated there and return where it ends, with no check of room: the
// caller has made it (each says how much). The pages compose their texts,
// whose length their pieces bound, with them directly; TextBuilder checks
// room, piece by piece, for texts of any length.
//
// A name is a text that lies at the start of a zero-padded slot whose size
// is a multiple of 16 bytes, as every name of the catalogue does
// (catalogue/Catalogue.h): it is copied in whole 16-byte pieces, which read
// no byte outside its slot and need room for the whole slot.
#pragma once

#include <stddef.h>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A literal, with its terminator: room for all of it.
template <size_t N>
inline char* PutLiteral(char* out, const char (&text)[N]) {
    memcpy(out, text, N);
    return out + N - 1;
}

// A name (above): room for its whole slot.
__attribute__((always_inline)) inline char* PutName(char* out, const char* name) {
    for (;; out += 16, name += 16) {
#if defined(__SSE2__)
        const __m128i piece = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), piece);
        const unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(piece, _mm_setzero_si128())));
        if (zeros) return out + __builtin_ctz(zeros);
#else
        memcpy(out, name, 16);
        if (const void* zero = memchr(name, 0, 16)) return out + (static_cast<const char*>(zero) - name);
#endif
    }
}

namespace put {
// PutNumber's numbers of two digits and more, out of line: call PutNumber.
char* PutDigits(char* out, unsigned value);
}  // namespace put

// A number in decimal, the one writer of decimal numbers (TextBuilder, the
// time text's minutes and the bests report write theirs with it): room for
// 11 characters. One digit inline, as the numbers of the pages have.
__attribute__((always_inline)) inline char* PutNumber(char* out, unsigned value) {
    if (value >= 10) return put::PutDigits(out, value);
    out[0] = static_cast<char>('0' + value);
    out[1] = '\0';
    return out + 1;
}
