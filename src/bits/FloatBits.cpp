#include "FloatBits.h"

namespace fbits {

namespace {

// a + b in format F.
template <class F>
typename F::U AddIn(typename F::U a, typename F::U b) {
    using U = typename F::U;
    if (F::IsNaN(a)) return a | F::kQuiet;  // a NaN: the first one, made quiet
    if (F::IsNaN(b)) return b | F::kQuiet;
    if (F::IsInfinite(a)) return F::IsInfinite(b) && ((a ^ b) & F::kSign) ? F::kDefaultNaN : a;  // inf - inf: NaN
    if (F::IsInfinite(b)) return b;
    if (F::IsZero(a) && F::IsZero(b)) return a & b;  // -0 only when both are
    // The larger magnitude first: its sign is the result's, but for equal
    // magnitudes of opposite signs (+0, below).
    if ((a & ~F::kSign) < (b & ~F::kSign)) {
        const U t = a;
        a = b;
        b = t;
    }
    const U sign = a & F::kSign;
    int e, eb;
    U m = F::SignificandOf(a, e) << F::kRoundBits;
    const U mb = F::SignificandOf(b, eb) << F::kRoundBits;
    const U aligned = ShiftRightJam<U>(mb, static_cast<unsigned>(e - eb));
    if (((a ^ b) & F::kSign) == 0) {
        m += aligned;
        if (m >> (F::kTop + 1)) {  // a carry past the leading bit
            m = ShiftRightJam<U>(m, 1);
            ++e;
        }
    } else {
        m -= aligned;
        if (m == 0) return 0;  // x + (-x): +0
        // Back to the leading bit's place, but not below exponent 1.
        const int room = LeadingZeros(m) - (F::kBits - 1 - F::kTop);
        const int shift = room < e - 1 ? room : e - 1;
        if (shift > 0) {
            m <<= shift;
            e -= shift;
        }
    }
    return F::RoundPack(sign, e, m);
}

}  // namespace

uint32_t Add(uint32_t a, uint32_t b) { return AddIn<F32>(a, b); }
uint64_t Add(uint64_t a, uint64_t b) { return AddIn<F64>(a, b); }

uint64_t Widen(uint32_t a) {
    constexpr int kWider = F64::kFractionBits - F32::kFractionBits;
    const uint64_t sign = static_cast<uint64_t>(a & F32::kSign) << 32;
    const uint32_t fraction = a & F32::kFraction;
    // Infinity, or a NaN made quiet, its payload kept.
    if (F32::ExponentOf(a) == F32::kMaxExponent)
        return sign | F64::kInfinity | (fraction ? F64::kQuiet : 0) | static_cast<uint64_t>(fraction) << kWider;
    if (F32::IsZero(a)) return sign;
    int e;
    uint32_t m = F32::SignificandOf(a, e);
    // A denormal, normalised: every one is a normal double.
    const int shift = LeadingZeros(m) - (31 - F32::kFractionBits);
    m <<= shift;
    e -= shift;
    return F64::Pack(sign, e - F32::kBias + F64::kBias, static_cast<uint64_t>(m) << kWider);
}

uint32_t Narrow(uint64_t a) {
    const uint32_t sign = static_cast<uint32_t>(a >> 32) & F32::kSign;
    const uint64_t fraction = a & F64::kFraction;
    constexpr int kNarrower = F64::kFractionBits - F32::kFractionBits;
    // Infinity, or a NaN made quiet, with what of its payload fits.
    if (F64::ExponentOf(a) == F64::kMaxExponent)
        return sign | F32::kInfinity | (fraction ? F32::kQuiet | static_cast<uint32_t>(fraction >> kNarrower) : 0);
    if (F64::IsZero(a)) return sign;
    int e;
    const uint64_t m = F64::SignificandOf(a, e);
    // The leading bit to the float's kTop, what goes below it kept sticky.
    const uint32_t sig = static_cast<uint32_t>(ShiftRightJam<uint64_t>(m, F64::kFractionBits - F32::kTop));
    return F32::RoundPack(sign, e - F64::kBias + F32::kBias, sig);
}

}  // namespace fbits
