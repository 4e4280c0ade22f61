/*
 * Turns a Difference, in its exact or its double form, into the bits of a double or a float.
 */
#include "Differences.h"

namespace fbits {

uint64_t Wide(const Difference& d) {
    if (!d.scale) return d.wide;
    // Zero has no leading bit for LeadingZeros to find.
    if (d.exact == 0) return 0;
    const uint64_t sign = d.exact < 0 ? F64::kSign : 0;
    const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    // m * 2^(scale - 150), its leading bit at `top`: exact in a double.
    const int top = 31 - LeadingZeros(m);
    // With exact 3 and scale 150, top is 1, the exponent field 1024 and the significand 3 << 51:
    // 3.0.
    return F64::Pack(sign, d.scale - kExactOffset + top + F64::kBias,
                     static_cast<uint64_t>(m) << (F64::kFractionBits - top));
}

uint32_t Narrow(const Difference& d) {
    if (!d.scale) return Narrow(d.wide);
    const uint32_t m = d.exact < 0 ? 0u - static_cast<uint32_t>(d.exact) : static_cast<uint32_t>(d.exact);
    return RoundExact(d.exact < 0 ? F32::kSign : 0, m, d.scale);
}

uint32_t AddToFloat(uint32_t sum, const Difference& d) { return Narrow(Add(Widen(sum), Wide(d))); }

}  // namespace fbits
