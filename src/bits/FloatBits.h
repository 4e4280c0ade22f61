// FloatBits: the plug-in's and tollvane-bests' arithmetic on times, done on
// the IEEE 754 bit patterns of floats (uint32_t) and doubles (uint64_t)
// with integer operations alone. Both shipped files are built so that the
// compiler emits no floating-point instruction at all: they run on every
// processor Windows XP SP3 runs on, the Pentium included, and no state the
// game leaves in the x87 or SSE unit (rounding, precision, flushing,
// unmasked exceptions, flags) can change what they compute or be changed by
// them.
//
// The rules, for every operation here: the result is the one the hardware
// gives in its default state (SSE2 with MXCSR 0x1F80): round to nearest,
// ties to even; denormals kept, as inputs and as results; overflow to
// infinity; x + (-x) is +0, and (-0) + (-0) is -0. A NaN comes out wherever
// the hardware gives one (an operand that is a NaN, infinity minus
// infinity), quiet, with no promise about its sign or payload: no text
// shows either. Nothing here returns a float or a double: bits go in and
// come out, so no caller and no callee can disagree about where a float is
// returned. Floats are read from and written to memory as their bits (Of,
// Store).
//
// The operations are exactly those the plug-in and the tool use: float
// addition (a rally's total, a sum of bests), the difference of two floats
// formed in double, the addition of a double to a float formed in double
// and rounded to a float (the pages' running sum of differences), double to
// float, small integers to float (positions), sign tests, and the whole
// seconds, minutes and milliseconds of a time (text/FormatTime.h).
#pragma once

#include <stdint.h>
#include <string.h>

namespace fbits {

constexpr uint32_t kF32Sign = 0x80000000u;
constexpr uint32_t kF32Infinity = 0x7F800000u;
constexpr uint64_t kF64Sign = 0x8000000000000000ull;
constexpr uint64_t kF64Infinity = 0x7FF0000000000000ull;

inline uint32_t Of(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline void Store(float& target, uint32_t bits) { memcpy(&target, &bits, sizeof bits); }

// Classes and signs.
inline bool IsNaN(uint32_t a) { return (a & ~kF32Sign) > kF32Infinity; }
inline bool IsFinite(uint32_t a) { return (a & kF32Infinity) != kF32Infinity; }
inline bool IsZero(uint32_t a) { return (a & ~kF32Sign) == 0; }  // either sign
inline bool Above0(uint32_t a) { return a - 1u < kF32Infinity; }  // +denormal to +infinity
inline bool Below0(uint32_t a) { return a - (kF32Sign + 1u) < kF32Infinity; }
inline bool IsNaN64(uint64_t a) { return (a & ~kF64Sign) > kF64Infinity; }
inline bool Above0(uint64_t a) { return a - 1u < kF64Infinity; }
inline bool Below0(uint64_t a) { return a - (kF64Sign + 1u) < kF64Infinity; }

// a + b, rounded to a float.
uint32_t Add(uint32_t a, uint32_t b);
// The float `a` as a double: exact.
uint64_t Widen(uint32_t a);
// a + b and a - b, rounded to a double.
uint64_t Add(uint64_t a, uint64_t b);
inline uint64_t Sub(uint64_t a, uint64_t b) { return Add(a, b ^ kF64Sign); }
// The double `a` rounded to a float.
uint32_t Narrow(uint64_t a);

// The difference a - b of two floats, formed in double: what the pages and
// the tool call a difference. Two times of one stage are normal floats at
// most 2^6 apart, and then it is exact in 31 bits: it is kept as `exact` *
// 2^(scale - 150), and no double is made (the operations below take it from
// there, for speed). Otherwise `scale` is 0 and `wide` holds the double.
struct Difference {
    int32_t exact;
    int32_t scale;
    uint64_t wide;
};

__attribute__((always_inline)) inline Difference Differ(uint32_t a, uint32_t b) {
    const uint32_t ea = (a >> 23) & 0xFF, eb = (b >> 23) & 0xFF;
    const int gap = static_cast<int>(ea) - static_cast<int>(eb);
    if (ea - 1u < 254u && eb - 1u < 254u && static_cast<unsigned>(gap + 6) <= 12u) {
        int32_t x = static_cast<int32_t>((a & 0x7FFFFFu) | 0x800000u);
        int32_t y = static_cast<int32_t>((b & 0x7FFFFFu) | 0x800000u);
        int32_t scale = static_cast<int32_t>(eb);
        if (gap >= 0)
            x <<= gap;
        else {
            y <<= -gap;
            scale = static_cast<int32_t>(ea);
        }
        if (a & kF32Sign) x = -x;
        if (b & kF32Sign) y = -y;
        return {x - y, scale, 0};  // x - x is +0, as in double
    }
    return {0, 0, Sub(Widen(a), Widen(b))};
}

// The double of a difference.
uint64_t Wide(const Difference& d);

inline bool Above0(const Difference& d) { return d.scale ? d.exact > 0 : Above0(d.wide); }
inline bool Below0(const Difference& d) { return d.scale ? d.exact < 0 : Below0(d.wide); }

// A difference rounded to a float.
uint32_t Narrow(const Difference& d);

// The float `sum` plus a difference, formed in double, rounded to a float:
// a step of the pages' running sum of differences (RunningSum, below, takes
// the frames' steps inline while it can).
uint32_t AddToFloat(uint32_t sum, const Difference& d);

// The pages' running sum of differences, from +0: each difference added to
// the float sum as AddToFloat adds it, the sum rounded to a float after
// each. While every partial sum is a float exactly, every rounding changes
// nothing, and the sum is kept exact instead, in 32 bits: below 2^24 units
// of the finer scale of its differences (the last place of a normal
// float), a sum is a float exactly, as a rally's sums are. Past that bound
// the sum is the rounded float, and AddToFloat goes on from there.
class RunningSum {
public:
    __attribute__((always_inline)) void Add(const Difference& d) {
        if (d.scale && (scale_ || rounded_ == 0)) {
            int32_t s = scale_ ? exact_ : 0, x = d.exact;
            int32_t scale = scale_ ? scale_ : d.scale;
            const int gap = scale - d.scale;
            if (gap > 0 && gap <= 7) {  // |s| < 2^24: in 31 bits
                s = static_cast<int32_t>(static_cast<uint32_t>(s) << gap);
                scale = d.scale;
            } else if (gap < 0 && gap >= -7) {
                x = static_cast<int32_t>(static_cast<uint32_t>(x) << -gap);
                if ((x >> -gap) != d.exact) scale = 0;  // too wide
            } else if (gap) {
                scale = 0;
            }
            int32_t sum;
            if (scale && !__builtin_add_overflow(s, x, &sum) && static_cast<uint32_t>(sum) + 0xFFFFFFu < 0x1FFFFFFu) {
                exact_ = sum;
                scale_ = scale;
                return;
            }
        }
        rounded_ = AddToFloat(Total(), d);
        scale_ = 0;
    }
    // The float sum's bits.
    __attribute__((always_inline)) uint32_t Total() const {
        return scale_ ? Narrow(Difference{exact_, scale_, 0}) : rounded_;
    }

private:
    int32_t exact_ = 0;  // the sum is exact_ * 2^(scale_ - 150) while scale_ is not 0
    int32_t scale_ = 0;
    uint32_t rounded_ = 0;  // else the float's bits: +0 at first
};

// A whole number below 2^24 as a float, exactly: the pages' positions.
__attribute__((always_inline)) inline uint32_t FromWhole(uint32_t value) {
    if (value == 0) return 0;
    const int top = 31 - __builtin_clz(value);  // the leading bit's place
    return (static_cast<uint32_t>(top + 127 - 1) << 23) + (value << (23 - top));
}

// The fields of a time text, from a magnitude `a` (sign bit clear) that is
// neither zero nor NaN: its whole seconds, the minutes that its product with
// the float nearest 1/60 gives, and the milliseconds within the second, from
// the exact products, truncated. False where it has none: 2^32 milliseconds
// and above, and infinity.
struct TimeFields {
    uint32_t whole;
    uint32_t minutes;
    uint32_t field;
};

namespace detail {
bool SplitFarTime(uint32_t a, TimeFields& fields);
}  // namespace detail

// Where the fields come inline (SplitNearTime): from 2^-8 s to 2^12 s, so
// below 100 minutes. Below, only milliseconds; above, up to where 2^32
// milliseconds begin (4294967.296 s) and infinity: out of line.
inline bool IsNearTime(uint32_t a) { return (a >> 23) - 119u < 20u; }

// The high word of a * b.
inline uint32_t HighWord(uint32_t a, uint32_t b) {
    return static_cast<uint32_t>((static_cast<uint64_t>(a) * b) >> 32);
}

// The fields of a magnitude where IsNearTime holds, in registers, the
// milliseconds as the fraction of the second in 32 bits after the point:
// the field is the high word of its product with 1000, and the digits come
// from it one product at a time (text/FormatTime.h).
struct NearTime {
    uint32_t whole;
    uint32_t minutes;
    uint32_t fraction;
};

// The fields of m * 2^-shift, for m below 2^24, a shift from 31 to 3 and
// a value below 2^12 s: any form of the float, normal or not.
__attribute__((always_inline)) inline NearTime NearTimeOf(uint32_t m, unsigned shift) {
    // The product with the minutes factor 0x3C888889, which is 0x888889 *
    // 2^-29, exact in 64 bits (below 2^48), truncated by 29 + shift, at
    // least 32 bits: from its high word. The whole seconds are shifted out
    // of the fraction.
    return {m >> shift, HighWord(m, 0x888889u) >> (shift - 3), m << (32 - shift)};
}

__attribute__((always_inline)) inline NearTime SplitNearTime(uint32_t a) {
    // |a| = mantissa * 2^-shift, the mantissa with its implicit bit, the
    // shift from 31 to 12.
    return NearTimeOf((a & 0x7FFFFFu) | 0x800000u, 150 - (a >> 23));
}

inline bool SplitTime(uint32_t a, TimeFields& fields) {
    if (!IsNearTime(a)) return detail::SplitFarTime(a, fields);
    const NearTime t = SplitNearTime(a);
    fields = {t.whole, t.minutes, HighWord(t.fraction, 1000)};
    return true;
}

}  // namespace fbits
