#include "FormatTime.h"

using namespace timetext;

// Below 2^-8 s and from 2^21 s on (where IsNearTime fails), from the exact
// products in 64 bits.
bool timefields::SplitFarTime(uint32_t a, TimeFields& fields) {
    using fbits::F32;
    const uint32_t biased = a >> F32::kFractionBits;
    if (biased >= F32::kBias + F32::kFractionBits) return false;  // 1000 times 2^23 s exceeds 2^32 ms; infinity
    const uint32_t mantissa = biased ? (a & F32::kFraction) | F32::kLead : a;
    const unsigned shift = F32::kBias + F32::kFractionBits - (biased ? biased : 1);
    const uint64_t milliseconds = shift < 64 ? (static_cast<uint64_t>(mantissa) * 1000u) >> shift : 0;
    if (milliseconds >> 32) return false;
    fields.whole = shift < 32 ? mantissa >> shift : 0;
    const uint64_t product = static_cast<uint64_t>(mantissa) * kMinuteFactor;
    fields.minutes = shift + kMinuteShift < 64 ? static_cast<uint32_t>(product >> (shift + kMinuteShift)) : 0;
    fields.field = static_cast<uint32_t>(milliseconds) - 1000u * fields.whole;
    return true;
}

namespace {

// The minutes of a text out of line, of any number of digits: below 1000
// (a slow rally's total) from the pair table.
char* PutMinutes(char* out, uint32_t minutes) {
    if (minutes < 100) return PutPair(out, minutes);
    if (minutes >= 1000) return put::PutDigits(out, minutes);
    const uint32_t hundreds = (minutes * 41) >> 12;  // minutes / 100 below 1000
    *out = static_cast<char>('0' + hundreds);
    return PutPair(out + 1, minutes - 100 * hundreds);
}

}  // namespace

char* timetext::PutLongNearTime(char* out, const timefields::NearTime& t) {
    out = PutMinutes(out, t.minutes);
    out[0] = ':';
    PutPair(out + 1, t.whole - 60 * t.minutes);
    out[3] = '.';
    return PutFraction(out + 4, t.fraction);
}

char* timetext::PutFarTime(char* out, uint32_t magnitude) {
    if (timefields::IsNearTime(magnitude)) {
        const timefields::NearTime t = timefields::SplitNearTime(magnitude);
        return t.minutes < 100 ? PutNearTime(out, t) : PutLongNearTime(out, t);
    }
    timefields::TimeFields f;
    if (!timefields::SplitFarTime(magnitude, f)) return PutLiteral(out, "**:**.***");
    out = PutMinutes(out, f.minutes);
    out[0] = ':';
    PutPair(out + 1, f.whole - 60 * f.minutes);
    out[3] = '.';
    return PutField(out + 4, f.field);
}

char* timetext::PutRoundedDifference(char* out, const fbits::Difference& d) {
    // The float it rounds to, for what the inline text leaves: a
    // difference not in the exact form, zero, or of 2^12 s and more (of
    // the exact form, rounded here).
    const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    const uint32_t bits = d.scale ? fbits::RoundExact(d.exact < 0 ? fbits::kF32Sign : 0, m, d.scale) : fbits::Narrow(d.wide);
    if ((bits & ~fbits::kF32Sign) - 1u >= fbits::kF32Infinity) return PutLiteral(out, " 00:00.000");  // zero, NaN
    *out = bits >> 31 ? '-' : '+';
    return PutFarTime(out + 1, bits & ~fbits::kF32Sign);
}
