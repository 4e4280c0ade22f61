// FormatTime: the one formatter of time texts, "%s%02d:%02d.%03d" from the
// sign, minutes, seconds and milliseconds of `seconds`, truncated, never
// rounded. Plain mode (showSign false) for times, difference mode for
// differences; a negative value keeps its "-" in both.
//
// Zero (either sign) and NaN give "--:--.---" (plain) or " 00:00.000".
// Magnitudes of 2^32 milliseconds and above, and infinities, carry no fields
// and give the sign text followed by "**:**.***".
// The fields come from the float's bits (TimeFields.h): the exact
// products, truncated, whatever state the processor is in.
// Inline from 2^-8 s to below 2^12 s (68 minutes), where the times of
// anyone who drives a stage within the hour lie: a menu frame makes sixteen
// of them. Out of line elsewhere, the fields in registers still up to 2^21
// s (a beginner's total, a stage of hours). PutSeconds writes the same
// fields as a number of seconds, for spreadsheets.
#pragma once

#include <stdint.h>
#include <string.h>

#include "Put.h"
#include "TimeFields.h"
#include "bits/Differences.h"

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

// The milliseconds' three digits from the fraction of the second in 32
// bits after the point, terminated: the tenths are the high word of the
// fraction's product with 10, the hundredths and thousandths that of the
// rest's with 100.
__attribute__((always_inline)) inline char* PutFraction(char* out, uint32_t fraction) {
    const uint64_t tenths = static_cast<uint64_t>(fraction) * 10u;
    out[0] = static_cast<char>('0' + static_cast<uint32_t>(tenths >> 32));
    PutPair(out + 1, timefields::HighWord(static_cast<uint32_t>(tenths), 100));
    out[3] = '\0';
    return out + 3;
}

// "mmm:ss.fff" (and longer) of NearTime fields of 100 minutes and more:
// out of line, the text's fields then lying at offsets of their own.
char* PutLongNearTime(char* out, const timefields::NearTime& t);

// "mm:ss.fff" of NearTime fields below 100 minutes, terminated.
__attribute__((always_inline)) inline char* PutNearTime(char* out, const timefields::NearTime& t) {
    out = PutPair(out, t.minutes);
    out[0] = ':';
    PutPair(out + 1, t.whole - 60 * t.minutes);
    out[3] = '.';
    return PutFraction(out + 4, t.fraction);
}

// The time text of a magnitude (neither zero nor NaN), "**:**.***" where it
// has no fields: out of line, for those PutTimeBits does not write inline
// (2^12 s and more, below 2^-8 s), so that its inline fields stay in
// registers.
char* PutFarTime(char* out, uint32_t magnitude);

// PutDifference (below) where the difference is not in the exact form, or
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
    if (!timefields::IsShortTime(magnitude)) return PutFarTime(out, magnitude);
    return PutNearTime(out, timefields::SplitNearTime(magnitude));
}

// The time text, in difference mode, of a difference (bits/Differences.h):
// that of the float it rounds to, the pages' and the tool's. Inline for the
// exact form in the inline range: from the exact difference itself where it
// is a float (below 2^24 units of its scale), with neither rounding nor the
// float's bits made; else (a difference of minutes) from the float it
// rounds to. Out of line elsewhere.
__attribute__((always_inline)) inline char* PutDifference(char* out, const fbits::Difference& d) {
    uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    unsigned shift = static_cast<unsigned>(fbits::kExactOffset - d.scale);  // |d| = m * 2^-shift
    if (d.scale && (m >> (fbits::F32::kFractionBits + 1))) {
        // Wider than a float (a difference of minutes): the float it
        // rounds to, its mantissa and shift.
        const uint32_t bits = fbits::RoundExact(0, m, d.scale);
        m = (bits & fbits::F32::kFraction) | fbits::F32::kLead;
        shift = fbits::F32::kBias + fbits::F32::kFractionBits - (bits >> fbits::F32::kFractionBits);
    }
    if (!d.scale || m == 0 || shift - timefields::kLeastShift > timefields::kMostShift - timefields::kLeastShift ||
        (m >> shift) >= timefields::kShortSeconds)
        return timetext::PutRoundedDifference(out, d);
    *out++ = d.exact < 0 ? '-' : '+';
    return timetext::PutNearTime(out, timefields::NearTimeOf(m, shift));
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
    timefields::TimeFields f;
    if (!timefields::SplitTime(bits & ~fbits::kF32Sign, f)) return PutLiteral(out, "**:**.***");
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
