// FloatBits: floats and doubles, done on their IEEE 754 bit patterns
// (uint32_t, uint64_t) with integer operations alone. Both shipped files are
// built so that the compiler emits no floating-point instruction at all:
// they run on every processor Windows XP SP3 runs on, the Pentium included,
// and no state the game leaves in the x87 or SSE unit (rounding, precision,
// flushing, unmasked exceptions, flags) can change what they compute or be
// changed by them. The pages' own arithmetic on times (a difference, the
// running sum of differences) is bits/Differences.h, on this.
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
// Each operation has the same shape: the special cases first (NaN,
// infinity, zero), each rule on a line of its own; then the significands
// aligned and added in integers; then one round-and-pack of the result's
// format (Format::RoundPack), the one place where a result is rounded,
// ties go to even and overflow and denormals are handled. A result that is
// exact (Widen, FromWhole) is put together by Format::Pack, which rounds
// nothing. Every constant of a format comes from its description, Format<>.
#pragma once

#include <stdint.h>
#include <string.h>

namespace fbits {

// Leading zeros of a nonzero value, with the 32-bit instruction alone
// (libgcc's 64-bit count holds P6 instructions).
__attribute__((always_inline)) inline int LeadingZeros(uint32_t value) { return __builtin_clz(value); }
__attribute__((always_inline)) inline int LeadingZeros(uint64_t value) {
    const uint32_t high = static_cast<uint32_t>(value >> 32);
    return high ? LeadingZeros(high) : 32 + LeadingZeros(static_cast<uint32_t>(value));
}

// value >> shift, with a 1 in the last bit where anything nonzero went (the
// sticky bit that rounding needs); any shift.
template <class U>
__attribute__((always_inline)) inline U ShiftRightJam(U value, unsigned shift) {
    constexpr unsigned kBits = sizeof(U) * 8;
    if (shift == 0) return value;
    if (shift >= kBits) return value != 0;
    return static_cast<U>((value >> shift) | ((value << (kBits - shift)) != 0));
}

// A binary format, described by its widths: every constant of it derives
// from them.
template <class Bits, int FractionBits, int ExponentBits>
struct Format {
    using U = Bits;
    static constexpr int kBits = sizeof(U) * 8;
    static constexpr int kFractionBits = FractionBits;
    static constexpr int kBias = (1 << (ExponentBits - 1)) - 1;
    static constexpr int kMaxExponent = (1 << ExponentBits) - 1;  // of infinity and the NaNs
    static constexpr U kSign = static_cast<U>(1) << (kBits - 1);
    static constexpr U kLead = static_cast<U>(1) << kFractionBits;  // the implicit leading bit
    static constexpr U kFraction = kLead - 1;
    static constexpr U kInfinity = static_cast<U>(kMaxExponent) << kFractionBits;
    static constexpr U kQuiet = kLead >> 1;
    static constexpr U kDefaultNaN = kSign | kInfinity | kQuiet;  // the hardware's, for infinity minus infinity
    // A significand to be rounded has its leading bit at kTop, kRoundBits
    // below the last place that stays, and room above for a carry.
    static constexpr int kTop = kBits - 2;
    static constexpr int kRoundBits = kTop - kFractionBits;
    static_assert(kRoundBits >= 2, "a round bit and a sticky bit below the last place");
    static_assert(ExponentBits + kFractionBits + 1 == kBits, "sign, exponent and fraction fill the bits");

    static bool IsNaN(U a) { return (a & ~kSign) > kInfinity; }
    static bool IsInfinite(U a) { return (a & ~kSign) == kInfinity; }
    static bool IsFinite(U a) { return (a & kInfinity) != kInfinity; }
    static bool IsZero(U a) { return (a & ~kSign) == 0; }                // either sign
    static bool Above0(U a) { return static_cast<U>(a - 1u) < kInfinity; }  // +denormal to +infinity
    static bool Below0(U a) { return static_cast<U>(a - (kSign + 1u)) < kInfinity; }
    static int ExponentOf(U a) { return static_cast<int>((a & ~kSign) >> kFractionBits); }
    // The significand with its leading bit, and the exponent of its last
    // place as `e` in Pack; a denormal's has no leading bit and e = 1.
    static U SignificandOf(U a, int& e) {
        e = ExponentOf(a);
        const U fraction = a & kFraction;
        if (e) return fraction | kLead;
        e = 1;
        return fraction;
    }

    // sign and sig * 2^(e - kBias - kFractionBits), exact: sig with its
    // leading bit at kLead, or with e = 1 below it (a denormal). A
    // significand that reached 2 * kLead carries into the exponent.
    static constexpr U Pack(U sign, int e, U sig) {
        return sign | ((static_cast<U>(e - 1) << kFractionBits) + sig);
    }

    // sign and sig * 2^(e - kBias - kTop), rounded to nearest, ties to
    // even, and put together: sig with its leading bit at kTop, or lower
    // where e is 1 or less (a result below the least normal: a denormal or
    // 0). Where it overflows, infinity.
    __attribute__((always_inline)) static U RoundPack(U sign, int e, U sig) {
        if (e >= kMaxExponent) return sign | kInfinity;
        if (e < 1) {
            sig = ShiftRightJam<U>(sig, static_cast<unsigned>(1 - e));
            e = 1;
        }
        // To nearest, ties to even, with no branch: below half (or at half
        // of an even last place) the addend carries nothing into the last
        // place, else one.
        constexpr U kHalf = static_cast<U>(1) << (kRoundBits - 1);
        sig = (sig + (kHalf - 1) + ((sig >> kRoundBits) & 1)) >> kRoundBits;
        const U magnitude = Pack(0, e, sig);
        return sign | (magnitude >= kInfinity ? kInfinity : magnitude);
    }
};

using F32 = Format<uint32_t, 23, 8>;
using F64 = Format<uint64_t, 52, 11>;

constexpr uint32_t kF32Sign = F32::kSign;
constexpr uint32_t kF32Infinity = F32::kInfinity;
constexpr uint64_t kF64Sign = F64::kSign;
constexpr uint64_t kF64Infinity = F64::kInfinity;

inline uint32_t Of(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline void Store(float& target, uint32_t bits) { memcpy(&target, &bits, sizeof bits); }

// Classes and signs.
inline bool IsNaN(uint32_t a) { return F32::IsNaN(a); }
inline bool IsNaN(uint64_t a) { return F64::IsNaN(a); }
inline bool IsFinite(uint32_t a) { return F32::IsFinite(a); }
inline bool IsZero(uint32_t a) { return F32::IsZero(a); }
inline bool Above0(uint32_t a) { return F32::Above0(a); }
inline bool Above0(uint64_t a) { return F64::Above0(a); }
inline bool Below0(uint32_t a) { return F32::Below0(a); }
inline bool Below0(uint64_t a) { return F64::Below0(a); }

// a + b, rounded to a float; to a double.
uint32_t Add(uint32_t a, uint32_t b);
uint64_t Add(uint64_t a, uint64_t b);
inline uint64_t Sub(uint64_t a, uint64_t b) { return Add(a, b ^ kF64Sign); }
// The float `a` as a double: exact.
uint64_t Widen(uint32_t a);
// The double `a` rounded to a float.
uint32_t Narrow(uint64_t a);

// A whole number below 2^24 as a float, exactly: the pages' positions.
__attribute__((always_inline)) inline uint32_t FromWhole(uint32_t value) {
    if (value == 0) return 0;
    const int top = 31 - LeadingZeros(value);  // the leading bit's place
    return F32::Pack(0, top + F32::kBias, value << (F32::kFractionBits - top));
}

}  // namespace fbits
