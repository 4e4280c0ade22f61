// Differences: the pages' and the tool's arithmetic on times, on the bits
// of floats (bits/FloatBits.h), with the same rules: a difference of two
// floats formed in double, its sign and its float; and the running sum of
// differences, a float to which each difference is added in double, the sum
// rounded to a float after each, as the pages add a rally's differences.
//
// The frames' common cases are inline and exact in 32-bit integers; each
// bound is derived where it is tested. Every other case goes the general
// way, out of line, to the same bits.
#pragma once

#include <stdint.h>

#include "FloatBits.h"

namespace fbits {

// The difference a - b of two floats, formed in double: what the pages and
// the tool call a difference. Where both are normal floats at most
// 2^kExactGap apart in exponent (two times of one stage, whenever one is
// less than 64 times the other), it is exact in 31 bits and kept as
// `exact` * 2^(scale - 150), the scale the finer of the two, with no double
// made (the operations below take it from there, for speed). Otherwise
// `scale` is 0 and `wide` holds the double.
struct Difference {
    int32_t exact;
    int32_t scale;
    uint64_t wide;
};

// The exponent of the exact form's last place, less the float's bias and
// fraction bits, as a float's exponent field counts it.
constexpr int kExactOffset = F32::kBias + F32::kFractionBits;  // 150
// The larger significand shifted by up to kExactGap places: 24 + 6 bits, and
// their difference below 2^31 in magnitude.
constexpr int kExactGap = 6;
static_assert(F32::kFractionBits + 1 + kExactGap + 1 <= 31, "a difference in the exact form fits an int32_t");

__attribute__((always_inline)) inline Difference Differ(uint32_t a, uint32_t b) {
    const uint32_t ea = (a >> F32::kFractionBits) & F32::kMaxExponent;
    const uint32_t eb = (b >> F32::kFractionBits) & F32::kMaxExponent;
    const int gap = static_cast<int>(ea) - static_cast<int>(eb);
    // Both normal (exponent fields 1 to 254), at most kExactGap apart.
    if (ea - 1u < F32::kMaxExponent - 1u && eb - 1u < F32::kMaxExponent - 1u &&
        static_cast<unsigned>(gap + kExactGap) <= 2u * kExactGap) {
        int32_t x = static_cast<int32_t>((a & F32::kFraction) | F32::kLead);
        int32_t y = static_cast<int32_t>((b & F32::kFraction) | F32::kLead);
        int32_t scale = static_cast<int32_t>(eb);
        if (gap >= 0)
            x <<= gap;
        else {
            y <<= -gap;
            scale = static_cast<int32_t>(ea);
        }
        if (a & F32::kSign) x = -x;
        if (b & F32::kSign) y = -y;
        return {x - y, scale, 0};  // x - x is +0, as in double
    }
    return {0, 0, Sub(Widen(a), Widen(b))};
}

inline bool Above0(const Difference& d) { return d.scale ? d.exact > 0 : Above0(d.wide); }
inline bool Below0(const Difference& d) { return d.scale ? d.exact < 0 : Below0(d.wide); }

// The double of a difference.
uint64_t Wide(const Difference& d);

// The exact form's value, m * 2^(scale - 150) with its sign, rounded to a
// float: m any 32-bit magnitude; 0 is +0.
__attribute__((always_inline)) inline uint32_t RoundExact(uint32_t sign, uint32_t m, int scale) {
    if (m == 0) return 0;
    // m's leading bit, at `top`, stands for 2^(scale - 150 + top): the
    // float's exponent field is that plus the bias, if it is normal.
    const int top = 31 - LeadingZeros(m);
    const int e = scale - kExactOffset + top + F32::kBias;
    const uint32_t sig = top <= F32::kTop ? m << (F32::kTop - top) : ShiftRightJam<uint32_t>(m, top - F32::kTop);
    return F32::RoundPack(sign, e, sig);
}

// A difference rounded to a float.
uint32_t Narrow(const Difference& d);

// The float `sum` plus a difference, formed in double, rounded to a float:
// a step of the pages' running sum of differences, any step, the general
// way (RunningSum, below, takes the frames' steps inline).
uint32_t AddToFloat(uint32_t sum, const Difference& d);

// The pages' running sum of differences, from +0: each difference added to
// the float sum as AddToFloat adds it, the sum rounded to a float after
// each. Two forms, both inline:
//   - exact: while the sum is a float exactly (below 2^24 units of the
//     finer scale of its differences, the last place of a normal float),
//     every rounding changes nothing, and the sum is kept exact in 32 bits,
//     rounded once when it is read: an ordinary rally, all of it;
//   - rounded: the float sum, to which each difference in the exact form is
//     added in 32 bits as the float addition itself goes (FloatBits.cpp),
//     the result rounded once: a rally minutes over each stage, or of
//     stages past 2^12 s. One rounding is what double and then float give
//     because the exact sum is the double's own (kAbove, below).
// Every other step (a difference not in the exact form, a sum too far from
// it) goes to AddToFloat.
class RunningSum {
public:
    // The sum's significand shifted by the gap between its scale and a
    // difference's keeps below 2^31: 24 + kSumGap bits. So does the exact
    // form's, below 2^24, shifted to a finer scale; the difference's is
    // shifted as far, where it fits.
    static constexpr int kSumGap = 7;
    static_assert(F32::kFractionBits + 1 + kSumGap <= 31, "the shifted sum fits 31 bits");
    // The exact form holds while its sum is below 2^24 units: a float exactly.
    static constexpr uint32_t kExactBelow = F32::kLead << 1;
    // A sum more than kSumGap scales above the difference is shifted by
    // kSumGap and the difference shifted right by the rest, what goes out
    // kept sticky. The exact sum is the double's own while it has at most
    // 53 bits: the sum's 24 shifted by at most kAbove places, and a carry.
    static constexpr int kAbove = F64::kFractionBits + 1 - 1 - (F32::kFractionBits + 1);  // 28
    // With a difference shifted right, the sticky bit is below the round
    // bit while the result's leading bit is at kJammedTop or above.
    static constexpr int kJammedTop = F32::kFractionBits + 2;

    __attribute__((always_inline)) void Add(const Difference& d) {
        if (d.scale && (scale_ || rounded_ == 0) && AddExactly(d)) return;
        if (scale_) rounded_ = Total();  // a float exactly: no rounding
        scale_ = 0;
        if (d.scale && AddRounded(d)) return;
        rounded_ = AddToFloat(rounded_, d);
    }
    // The float sum's bits.
    __attribute__((always_inline)) uint32_t Total() const {
        return scale_ ? Narrow(Difference{exact_, scale_, 0}) : rounded_;
    }

private:
    // The exact form, from +0 or from itself: false where it cannot hold.
    __attribute__((always_inline)) bool AddExactly(const Difference& d) {
        int32_t s = scale_ ? exact_ : 0, x = d.exact;
        int32_t scale = scale_ ? scale_ : d.scale;
        const int gap = scale - d.scale;
        if (gap > 0) {
            if (gap > kSumGap) return false;
            s = static_cast<int32_t>(static_cast<uint32_t>(s) << gap);
            scale = d.scale;
        } else if (gap < 0) {
            if (gap < -kSumGap) return false;
            x = static_cast<int32_t>(static_cast<uint32_t>(x) << -gap);
            if ((x >> -gap) != d.exact) return false;  // too wide
        }
        int32_t sum;
        if (__builtin_add_overflow(s, x, &sum) || static_cast<uint32_t>(sum) + (kExactBelow - 1) >= 2 * kExactBelow - 1)
            return false;
        exact_ = sum;
        scale_ = scale;
        return true;
    }

    // The rounded form: false where the sum is no normal float (nor +0),
    // lies more than kSumGap scales below the difference or more than
    // kAbove above it, or the result with a jammed difference is too short.
    __attribute__((always_inline)) bool AddRounded(const Difference& d) {
        uint32_t es = (rounded_ >> F32::kFractionBits) & F32::kMaxExponent;
        uint32_t s = (rounded_ & F32::kFraction) | F32::kLead;
        if (rounded_ == 0) {  // +0, as at first
            es = static_cast<uint32_t>(d.scale);
            s = 0;
        }
        if (es - 1u >= F32::kMaxExponent - 1u) return false;  // a denormal, -0, infinity or NaN
        const int gap = static_cast<int>(es) - d.scale;
        uint32_t x = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
        int low = d.scale;
        int jammed = 0;
        if (gap >= 0) {
            if (gap > kAbove) return false;
            const int shift = gap < kSumGap ? gap : kSumGap;
            jammed = gap - shift;
            s <<= shift;
            x = ShiftRightJam<uint32_t>(x, static_cast<unsigned>(jammed));
            low += jammed;
        } else {
            if (gap < -kSumGap) return false;
            if (x >> (31 + gap)) return false;  // too wide
            x <<= -gap;
            low = static_cast<int>(es);
        }
        // Both below 2^31, the sum's the larger where the difference was
        // jammed: their sum fits 32 bits, their difference needs no borrow.
        const bool negative = rounded_ & F32::kSign;
        uint32_t m;
        bool sign = negative;
        if (negative == (d.exact < 0)) {
            m = s + x;
        } else if (s >= x) {
            m = s - x;
        } else {
            m = x - s;
            sign = !negative;
        }
        if (jammed && 31 - LeadingZeros(m | 1) < kJammedTop) return false;
        rounded_ = RoundExact(sign ? F32::kSign : 0, m, low);  // x + (-x): +0
        return true;
    }

    int32_t exact_ = 0;  // the exact form: exact_ * 2^(scale_ - 150) while scale_ is not 0
    int32_t scale_ = 0;
    uint32_t rounded_ = 0;  // else the float's bits: +0 at first
};

}  // namespace fbits
