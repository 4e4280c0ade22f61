#include "FloatBits.h"

// Significands carry three bits below their last place (guard, round and a
// sticky bit that keeps whether anything nonzero was shifted out), which is
// enough to round an exact sum or difference to nearest even. A result is
// assembled as sign | (exponent - 1) << fraction bits, plus the significand
// with its leading bit: a significand that rounded up to the next power of
// two carries into the exponent, and one without its leading bit (a
// denormal, exponent 1) gets the exponent field 0.

namespace fbits {

namespace {

constexpr uint32_t kF32QuietBit = 0x00400000u;
constexpr uint64_t kF64QuietBit = 0x0008000000000000ull;
constexpr uint32_t kF32DefaultNaN = 0xFFC00000u;  // the hardware's, for infinity minus infinity
constexpr uint64_t kF64DefaultNaN = 0xFFF8000000000000ull;

// Leading zeros of a nonzero value, with the 32-bit instruction alone
// (libgcc's 64-bit count holds P6 instructions).
inline int LeadingZeros(uint32_t value) { return __builtin_clz(value); }
inline int LeadingZeros(uint64_t value) {
    const uint32_t high = static_cast<uint32_t>(value >> 32);
    return high ? LeadingZeros(high) : 32 + LeadingZeros(static_cast<uint32_t>(value));
}

// value >> shift, with a 1 in the last bit if anything nonzero went.
template <class U>
inline U ShiftRightSticky(U value, unsigned shift) {
    constexpr unsigned kBits = sizeof(U) * 8;
    if (shift == 0) return value;
    if (shift >= kBits) return value != 0;
    return (value >> shift) | ((value << (kBits - shift)) != 0);
}

// value >> shift (1 to 63), rounded to nearest even.
inline uint64_t ShiftRightRounded(uint64_t value, unsigned shift) {
    const uint64_t kept = value >> shift;
    const uint64_t rest = value & ((1ull << shift) - 1);
    const uint64_t half = 1ull << (shift - 1);
    return kept + (rest > half || (rest == half && (kept & 1)));
}

// The parts of a float or double, each format's constants in one place.
template <class U, int kFractionBits, int kExponentBits>
struct Format {
    static constexpr U kSign = static_cast<U>(1) << (kFractionBits + kExponentBits);
    static constexpr U kLead = static_cast<U>(1) << kFractionBits;
    static constexpr U kFraction = kLead - 1;
    static constexpr int kMaxExponent = (1 << kExponentBits) - 1;

    static int ExponentOf(U a) { return static_cast<int>((a & ~kSign) >> kFractionBits); }

    // a + b for finite, nonzero or zero operands, not both zero.
    static U AddFinite(U a, U b) {
        // The larger magnitude first; its sign is the result's unless the
        // magnitudes are equal and the signs differ (then +0).
        if ((a & ~kSign) < (b & ~kSign)) {
            const U t = a;
            a = b;
            b = t;
        }
        const U sign = a & kSign;
        const bool subtract = ((a ^ b) & kSign) != 0;
        int ea = ExponentOf(a), eb = ExponentOf(b);
        U ma = a & kFraction, mb = b & kFraction;
        if (ea) ma |= kLead; else ea = 1;
        if (eb) mb |= kLead; else eb = 1;
        ma <<= 3;
        mb = ShiftRightSticky<U>(static_cast<U>(mb << 3), static_cast<unsigned>(ea - eb));
        int e = ea;
        U m;
        if (!subtract) {
            m = ma + mb;
            if (m >= kLead << 4) {  // carried past the leading bit
                m = ShiftRightSticky<U>(m, 1);
                ++e;
            }
        } else {
            m = ma - mb;
            if (m == 0) return 0;  // x + (-x): +0
            // Back to the leading bit's place, but not below exponent 1.
            const int room = LeadingZeros(m) - LeadingZeros(static_cast<U>(kLead << 3));
            const int shift = room < e - 1 ? room : e - 1;
            if (shift > 0) {
                m <<= shift;
                e -= shift;
            }
        }
        return Assemble(sign, e, m);
    }

    // sign, exponent (1 for a denormal) and a significand with three bits
    // below its last place, rounded and put together; infinity on overflow.
    static U Assemble(U sign, int e, U m) {
        const U rest = m & 7;
        m >>= 3;
        m += rest > 4 || (rest == 4 && (m & 1));
        const U magnitude = (static_cast<U>(e - 1) << kFractionBits) + m;
        const U infinity = static_cast<U>(kMaxExponent) << kFractionBits;
        return sign | (magnitude >= infinity ? infinity : magnitude);
    }
};

using F32 = Format<uint32_t, 23, 8>;
using F64 = Format<uint64_t, 52, 11>;

}  // namespace

uint32_t Add(uint32_t a, uint32_t b) {
    if (IsNaN(a)) return a | kF32QuietBit;
    if (IsNaN(b)) return b | kF32QuietBit;
    if (!IsFinite(a)) return !IsFinite(b) && ((a ^ b) & kF32Sign) ? kF32DefaultNaN : a;
    if (!IsFinite(b)) return b;
    if (IsZero(a) && IsZero(b)) return a & b;  // -0 only when both are
    return F32::AddFinite(a, b);
}

uint64_t Add(uint64_t a, uint64_t b) {
    if (IsNaN64(a)) return a | kF64QuietBit;
    if (IsNaN64(b)) return b | kF64QuietBit;
    const uint64_t kInfinityBits = kF64Infinity;
    const bool aInfinite = (a & kInfinityBits) == kInfinityBits, bInfinite = (b & kInfinityBits) == kInfinityBits;
    if (aInfinite) return bInfinite && ((a ^ b) & kF64Sign) ? kF64DefaultNaN : a;
    if (bInfinite) return b;
    if (!(a & ~kF64Sign) && !(b & ~kF64Sign)) return a & b;
    return F64::AddFinite(a, b);
}

uint64_t Widen(uint32_t a) {
    const uint64_t sign = static_cast<uint64_t>(a & kF32Sign) << 32;
    const uint32_t exponent = (a >> 23) & 0xFF;
    uint32_t fraction = a & 0x7FFFFFu;
    if (exponent == 0xFF) {  // infinity, or a NaN made quiet
        const uint64_t quiet = fraction ? kF64QuietBit : 0;
        return sign | kF64Infinity | quiet | static_cast<uint64_t>(fraction) << 29;
    }
    if (exponent == 0) {
        if (fraction == 0) return sign;
        // A denormal: normalised, every one is a normal double.
        const int shift = LeadingZeros(fraction) - 8;  // to the leading bit's place, bit 23
        fraction = (fraction << shift) & 0x7FFFFFu;
        return sign | static_cast<uint64_t>(1 - shift - 127 + 1023) << 52 | static_cast<uint64_t>(fraction) << 29;
    }
    return sign | static_cast<uint64_t>(exponent - 127 + 1023) << 52 | static_cast<uint64_t>(fraction) << 29;
}

uint32_t Narrow(uint64_t a) {
    const uint32_t sign = static_cast<uint32_t>(a >> 32) & kF32Sign;
    const int exponent = F64::ExponentOf(a);
    const uint64_t fraction = a & F64::kFraction;
    if (exponent == F64::kMaxExponent)  // infinity, or a NaN made quiet
        return sign | kF32Infinity | (fraction ? kF32QuietBit | static_cast<uint32_t>(fraction >> 29) : 0);
    if (exponent == 0 && fraction == 0) return sign;
    // a = significand * 2^(exponent - 1075); a float keeps 24 bits of it.
    const uint64_t significand = exponent ? fraction | F64::kLead : fraction;
    const int e = (exponent ? exponent : 1) - 1023 + 127;  // the float's exponent field, if normal
    if (e >= 0xFF) return sign | kF32Infinity;
    // A normal float keeps the top 24 of 53 bits; a denormal 1 - e fewer.
    const unsigned shift = 29u + static_cast<unsigned>(e >= 1 ? 0 : 1 - e);
    if (shift >= 64) return sign;  // below half the least denormal
    const uint64_t kept = ShiftRightRounded(significand, shift);
    if (e < 1) return sign | static_cast<uint32_t>(kept);  // 2^23 here is the least normal, rightly
    const uint64_t magnitude = (static_cast<uint64_t>(e - 1) << 23) + kept;
    return sign | (magnitude >= kF32Infinity ? kF32Infinity : static_cast<uint32_t>(magnitude));
}

uint64_t Wide(const Difference& d) {
    if (!d.scale) return d.wide;
    if (d.exact == 0) return 0;
    const uint64_t sign = d.exact < 0 ? kF64Sign : 0;
    const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    const int top = 31 - LeadingZeros(m);
    // m * 2^(scale - 150), its leading bit at `top`: exact in a double.
    return sign | ((static_cast<uint64_t>(d.scale - 150 + 1023 - 1 + top) << 52) +
                   (static_cast<uint64_t>(m) << (52 - top)));
}

namespace detail {

// Below 2^-8 s and from 2^12 s on (where IsNearTime fails), from the exact
// products in 64 bits.
bool SplitFarTime(uint32_t a, TimeFields& fields) {
    const uint32_t biased = a >> 23;
    if (biased >= 150) return false;  // 1000 times 2^23 s exceeds 2^32; infinity
    const uint32_t mantissa = biased ? (a & 0x7FFFFFu) | 0x800000u : a;
    const unsigned shift = 150 - (biased ? biased : 1);
    const uint64_t milliseconds = shift < 64 ? (static_cast<uint64_t>(mantissa) * 1000u) >> shift : 0;
    if (milliseconds >> 32) return false;
    fields.whole = shift < 32 ? mantissa >> shift : 0;
    const uint64_t product = static_cast<uint64_t>(mantissa) * 0x888889u;
    fields.minutes = shift + 29 < 64 ? static_cast<uint32_t>(product >> (shift + 29)) : 0;
    fields.field = static_cast<uint32_t>(milliseconds) - 1000u * fields.whole;
    return true;
}

}  // namespace detail

uint32_t Narrow(const Difference& d) {
    if (d.scale && d.exact != 0) {
        const uint32_t sign = d.exact < 0 ? kF32Sign : 0;
        const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
        const int top = 31 - LeadingZeros(m);  // m * 2^(scale - 150), its leading bit here
        const int e = d.scale + top - 23;       // the float's exponent field
        if (e >= 1 && e <= 254) {
            // Rounded to nearest even where it has more than 24 bits; a
            // carry into exponent 255 is infinity.
            const uint32_t q = top <= 23 ? m << (23 - top) : static_cast<uint32_t>(ShiftRightRounded(m, top - 23));
            return sign | ((static_cast<uint32_t>(e - 1) << 23) + q);
        }
    }
    return Narrow(Wide(d));
}

uint32_t AddToFloat(uint32_t sum, const Difference& d) {
    const uint32_t es = (sum >> 23) & 0xFF;
    const int gap = static_cast<int>(es) - d.scale;
    if (d.scale && es - 1u < 254u && gap >= -21 && gap <= 28) {
        // The exact sum has at most 53 bits (the lower one's last place to
        // the higher one's first and a carry): it is the double's, in 64.
        int64_t s = static_cast<int64_t>((sum & 0x7FFFFFu) | 0x800000u);
        int64_t x = d.exact;
        int low = d.scale;
        if (gap >= 0)
            s <<= gap;
        else {
            x *= static_cast<int64_t>(1) << -gap;
            low = static_cast<int>(es);
        }
        if (sum & kF32Sign) s = -s;
        const int64_t exact = s + x;
        if (exact == 0) return 0;  // x + (-x): +0
        const uint64_t sign = exact < 0 ? kF64Sign : 0;
        const uint64_t m = static_cast<uint64_t>(exact < 0 ? -exact : exact);
        const int top = 63 - LeadingZeros(m);
        // m * 2^(low - 150) as a double, exact, then rounded to a float.
        return Narrow(sign | ((static_cast<uint64_t>(low - 150 + 1023 - 1 + top) << 52) + (m << (52 - top))));
    }
    return Narrow(Add(Widen(sum), Wide(d)));
}

}  // namespace fbits
