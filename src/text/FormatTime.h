// FormatTime: the one formatter of time texts, "%s%02d:%02d.%03d" from the
// sign, minutes, seconds and milliseconds of `seconds`, truncated, never
// rounded. Plain mode (showSign false) for times, difference mode for
// differences; a negative value keeps its "-" in both.
//
// Zero (either sign) and NaN give "--:--.---" (plain) or " 00:00.000".
// Magnitudes of 2^32 milliseconds and above, and infinities, carry no fields
// and give the sign text followed by "**:**.***".
// The fields come from the float's bits (bits/FloatBits.h): the exact
// products, truncated, whatever state the processor is in.
// Inline from 2^-8 s to 2^12 s, where every time of a rally lies: a menu
// frame makes sixteen of them; out of line elsewhere. PutSeconds writes the
// same fields as a number of seconds, for spreadsheets.
#pragma once

#include <stdint.h>
#include <string.h>

#include "Put.h"
#include "bits/FloatBits.h"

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

// The three digits of the milliseconds, terminated.
inline char* PutField(char* out, uint32_t field) {
    const uint32_t hundreds = (field * 41) >> 12;  // field / 100 below 1000
    out[0] = static_cast<char>('0' + hundreds);
    PutPair(out + 1, field - 100 * hundreds);
    out[3] = '\0';
    return out + 3;
}

// "mm:ss.fff" of fields below 100 minutes, terminated.
__attribute__((always_inline)) inline char* PutNearTime(char* out, const fbits::NearTime& t) {
    out = PutPair(out, t.minutes);
    out[0] = ':';
    PutPair(out + 1, t.whole - 60 * t.minutes);
    out[3] = '.';
    // The milliseconds' digits: the tenths are the high word of the
    // fraction's product with 10, the hundredths and thousandths that of
    // the rest's with 100.
    const uint64_t tenths = static_cast<uint64_t>(t.fraction) * 10u;
    out[4] = static_cast<char>('0' + static_cast<uint32_t>(tenths >> 32));
    PutPair(out + 5, fbits::HighWord(static_cast<uint32_t>(tenths), 100));
    out[7] = '\0';
    return out + 7;
}

// The fields of a magnitude where fbits::IsNearTime fails, or "**:**.***"
// where it has none: out of line, so that the inline fields stay in
// registers.
char* PutFarTime(char* out, uint32_t magnitude);

// PutDifference (below) where the difference is not exact as a float or
// lies outside the inline range: the text of the float it rounds to.
char* PutRoundedDifference(char* out, const fbits::Difference& difference);

}  // namespace timetext

// The time text of the float whose bits are `bits`, written at `out` (room
// for kMinTimeBuffer characters), as the writers of Put.h write.
__attribute__((always_inline)) inline char* PutTimeBits(char* out, uint32_t bits, bool showSign) {
    using namespace timetext;
    // Zero of either sign and NaN in one test: below 1 or above infinity.
    if ((bits & ~fbits::kF32Sign) - 1u >= fbits::kF32Infinity)
        return showSign ? PutLiteral(out, " 00:00.000") : PutLiteral(out, "--:--.---");
    const bool negative = bits >> 31;
    *out = negative ? '-' : '+';
    out += negative | showSign;
    const uint32_t magnitude = bits & ~fbits::kF32Sign;
    if (!fbits::IsNearTime(magnitude)) return PutFarTime(out, magnitude);
    return PutNearTime(out, fbits::SplitNearTime(magnitude));
}

// The time text, in difference mode, of a difference (bits/FloatBits.h):
// that of the float it rounds to, the pages' and the tool's. Inline from
// the exact difference itself where that is a float (below 2^24 units of
// its scale) in the inline range, with neither rounding nor the float's
// bits made; out of line elsewhere.
__attribute__((always_inline)) inline char* PutDifference(char* out, const fbits::Difference& d) {
    const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    const unsigned shift = 150u - static_cast<unsigned>(d.scale);  // |d| = m * 2^-shift
    // NearTimeOf's range: below 2^24, a shift from 31 to 3, below 2^12 s.
    if (!d.scale || m - 1u >= (1u << 24) - 1u || shift - 3u > 28u || (m >> shift) >= 4096u)
        return timetext::PutRoundedDifference(out, d);
    *out++ = d.exact < 0 ? '-' : '+';
    return timetext::PutNearTime(out, fbits::NearTimeOf(m, shift));
}

// The time text of a float (PutTimeBits).
__attribute__((always_inline)) inline char* PutTime(char* out, float seconds, bool showSign) {
    return PutTimeBits(out, fbits::Of(seconds), showSign);
}

// The same value in seconds with three decimals, truncated like the time
// text and from the same fields, for programs that read numbers ("96.000",
// "-1.250"): nothing where the plain time text shows no time (zero, NaN),
// its "**:**.***" where it has no fields. Room for kMinTimeBuffer
// characters.
inline char* PutSeconds(char* out, float seconds) {
    const uint32_t bits = fbits::Of(seconds);
    if (fbits::IsZero(bits) || fbits::IsNaN(bits)) {
        *out = '\0';
        return out;
    }
    if (bits & fbits::kF32Sign) *out++ = '-';
    fbits::TimeFields f;
    if (!fbits::SplitTime(bits & ~fbits::kF32Sign, f)) return PutLiteral(out, "**:**.***");
    out = PutNumber(out, f.whole);
    *out++ = '.';
    return timetext::PutField(out, f.field);
}

// The same text written into `buffer` (at least kMinTimeBuffer characters);
// returns `buffer`.
__attribute__((always_inline)) inline char* FormatTime(char* buffer, float seconds, bool showSign) {
    PutTime(buffer, seconds, showSign);
    return buffer;
}
