// TimeFields: the fields of a time text from a float's bits: its whole
// seconds, the minutes that its product with the float nearest 1/60 gives,
// and the milliseconds within the second, from the exact products,
// truncated, as the pages have always formed them. The one formatter
// (FormatTime.h) writes them; the tool's analysis asks whether a time has
// them at all.
//
// In registers (SplitNearTime) from 2^-8 s to below 2^21 s (24 days): every
// time a rally can show, however slow its driver, its total and its
// differences included. Below 2^-8 s, and from 2^21 s up to where 2^32
// milliseconds begin, out of line (SplitFarTime), from 64-bit products.
#pragma once

#include <stdint.h>

#include "bits/FloatBits.h"

namespace timefields {

// The fields of a magnitude (sign bit clear) that is neither zero nor NaN.
struct TimeFields {
    uint32_t whole;
    uint32_t minutes;
    uint32_t field;  // milliseconds
};

// The float nearest 1/60, 0x3C888889: 0x888889 * 2^-29.
constexpr uint32_t kMinuteFactor = 0x888889u;
constexpr int kMinuteShift = 29;

// The high word of a * b.
inline uint32_t HighWord(uint32_t a, uint32_t b) {
    return static_cast<uint32_t>((static_cast<uint64_t>(a) * b) >> 32);
}

// The fields of m * 2^-shift, the milliseconds as the fraction of the
// second in 32 bits after the point: the field is the high word of its
// product with 1000, and the digits come from it one product at a time
// (FormatTime.h).
struct NearTime {
    uint32_t whole;
    uint32_t minutes;
    uint32_t fraction;
};

// The shifts NearTimeOf takes, for m below 2^24 (any form of a float, normal
// or not): the minutes' product, m times kMinuteFactor, is below 2^48 and
// truncated by 29 + shift, at least 32 bits, so from its high word; the
// fraction is m shifted left by 32 - shift, at least one place.
constexpr unsigned kLeastShift = 32 - kMinuteShift;  // 3: values below 2^21 s
constexpr unsigned kMostShift = 31;                  // values of 2^-31 s and more
__attribute__((always_inline)) inline NearTime NearTimeOf(uint32_t m, unsigned shift) {
    return {m >> shift, HighWord(m, kMinuteFactor) >> (shift - kLeastShift), m << (32 - shift)};
}

// Where a float's fields come in registers: a shift of its mantissa from
// 31 to 3, the exponent fields from 119 (2^-8 s) to 147 (below 2^21 s).
constexpr uint32_t kNearFirst = fbits::F32::kBias + fbits::F32::kFractionBits - kMostShift;  // 119
constexpr uint32_t kNearCount = kMostShift - kLeastShift + 1;                                // 29
inline bool IsNearTime(uint32_t a) { return (a >> fbits::F32::kFractionBits) - kNearFirst < kNearCount; }

// Of those, the ones whose text is inline in the pages (FormatTime.h): a
// shift from 31 to 12, below 2^12 s (68 minutes), so two digits of
// minutes.
constexpr unsigned kShortShift = 12;
constexpr uint32_t kShortSeconds = 1u << (fbits::F32::kFractionBits + 1 - kShortShift);  // 4096
static_assert(kShortSeconds < 100 * 60, "minutes of two digits");
inline bool IsShortTime(uint32_t a) {
    return (a >> fbits::F32::kFractionBits) - kNearFirst < kMostShift - kShortShift + 1;
}

__attribute__((always_inline)) inline NearTime SplitNearTime(uint32_t a) {
    // |a| = mantissa * 2^-shift, the mantissa with its implicit bit.
    return NearTimeOf((a & fbits::F32::kFraction) | fbits::F32::kLead,
                      fbits::F32::kBias + fbits::F32::kFractionBits - (a >> fbits::F32::kFractionBits));
}

// Where IsNearTime fails: false where it has no fields (2^32 milliseconds
// and above, and infinity).
bool SplitFarTime(uint32_t a, TimeFields& fields);

inline bool SplitTime(uint32_t a, TimeFields& fields) {
    if (!IsNearTime(a)) return SplitFarTime(a, fields);
    const NearTime t = SplitNearTime(a);
    fields = {t.whole, t.minutes, HighWord(t.fraction, 1000)};
    return true;
}

}  // namespace timefields
