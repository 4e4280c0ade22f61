// FormatTime: the one formatter of time texts, "%s%02d:%02d.%03d" from the
// sign, minutes, seconds and milliseconds of `seconds`, truncated, never
// rounded. Plain mode (showSign false) for times, difference mode for
// differences; a negative value keeps its "-" in both.
//
// Zero (either sign) and NaN give "--:--.---" (plain) or " 00:00.000".
// Magnitudes of 2^32 milliseconds and above, and infinities, carry no fields
// and give the sign text followed by "**:**.***".
// The arithmetic is the floating point's: it assumes the default state
// (rounding to nearest, denormals kept), in which its product is exact.
// Inline: a menu frame makes sixteen of them. PutSeconds writes the same
// fields as a number of seconds, for spreadsheets.
#pragma once

#include <stdint.h>
#include <string.h>

#include "Put.h"

constexpr int kMinTimeBuffer = 20;  // the longest text, 19 characters, and its terminator

namespace timetext {

// The two digits of every number below 100, in order.
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline char* PutPair(char* out, uint32_t value) {  // value < 100
    memcpy(out, kPairs + 2 * value, 2);
    return out + 2;
}

}  // namespace timetext

namespace timetext {

struct Fields {
    uint32_t whole;    // whole seconds
    uint32_t minutes;
    uint32_t field;    // the milliseconds within the second
};

// The fields of a magnitude `a` above 0, or false where it has none (2^32
// milliseconds and above, infinity).
//
// The products are exact in double: the float carries 24 significant bits,
// 1000 carries 7 and the minutes factor (the float nearest 1/60) 24, so
// truncating them truncates the exact values, with no rounding in between.
// The three conversions are independent of each other; the milliseconds
// within the second are what the whole seconds leave over. Below 2^32
// milliseconds the whole seconds and the minutes fit a signed 32-bit
// conversion; the millisecond count may not, so it is converted in two
// halves.
__attribute__((always_inline)) inline bool Split(double a, Fields& fields) {
    const double product = a * 1000.0;
    if (!(product < 4294967296.0)) return false;
    const uint32_t milliseconds =
        product < 2147483648.0 ? static_cast<uint32_t>(static_cast<int32_t>(product))
                               : static_cast<uint32_t>(static_cast<int32_t>(product - 2147483648.0)) + 0x80000000u;
    fields.whole = static_cast<uint32_t>(static_cast<int32_t>(a));
    fields.minutes = static_cast<uint32_t>(static_cast<int32_t>(a * static_cast<double>(0.016666668f)));
    fields.field = milliseconds - 1000 * fields.whole;
    return true;
}

// The three digits of the milliseconds, terminated.
inline char* PutField(char* out, uint32_t field) {
    out[0] = static_cast<char>('0' + field / 100);
    PutPair(out + 1, field % 100);
    out[3] = '\0';
    return out + 3;
}

}  // namespace timetext

// The time text written at `out` (room for kMinTimeBuffer characters), as
// the writers of Put.h write.
__attribute__((always_inline)) inline char* PutTime(char* out, float seconds, bool showSign) {
    using namespace timetext;
    double a;
    if (seconds > 0.0f) {
        if (showSign) *out++ = '+';
        a = static_cast<double>(seconds);
    } else if (seconds < 0.0f) {
        *out++ = '-';
        a = -static_cast<double>(seconds);
    } else {  // zero of either sign, or NaN
        return showSign ? PutLiteral(out, " 00:00.000") : PutLiteral(out, "--:--.---");
    }
    Fields f;
    if (!Split(a, f)) return PutLiteral(out, "**:**.***");
    out = f.minutes < 100 ? PutPair(out, f.minutes) : PutNumber(out, f.minutes);
    out[0] = ':';
    PutPair(out + 1, f.whole - 60 * f.minutes);
    out[3] = '.';
    return PutField(out + 4, f.field);
}

// The same value in seconds with three decimals, truncated like the time
// text and from the same fields, for programs that read numbers ("96.000",
// "-1.250"): nothing where the plain time text shows no time (zero, NaN),
// its "**:**.***" where it has no fields. Room for kMinTimeBuffer
// characters.
inline char* PutSeconds(char* out, float seconds) {
    using namespace timetext;
    double a;
    if (seconds > 0.0f) {
        a = static_cast<double>(seconds);
    } else if (seconds < 0.0f) {
        *out++ = '-';
        a = -static_cast<double>(seconds);
    } else {
        *out = '\0';
        return out;
    }
    Fields f;
    if (!Split(a, f)) return PutLiteral(out, "**:**.***");
    out = PutNumber(out, f.whole);
    *out++ = '.';
    return PutField(out, f.field);
}

// The same text written into `buffer` (at least kMinTimeBuffer characters);
// returns `buffer`.
__attribute__((always_inline)) inline char* FormatTime(char* buffer, float seconds, bool showSign) {
    PutTime(buffer, seconds, showSign);
    return buffer;
}
