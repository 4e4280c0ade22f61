// The operations of bits/FloatBits.h against the hardware's own arithmetic
// (the test program's, SSE2 or the machine's own, in its default state):
// over the special classes of operands (both zeros, denormals, the least
// and greatest normals, infinities, quiet and signalling NaNs, ties of
// rounding) and over pseudo-random pairs; and each difference's text from
// the exact difference (PutDifference) against the text of the float it
// rounds to. A NaN result matches any NaN: no text shows a NaN's sign or
// payload. The unit tests run a short check, scripts/sweep a long one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline float FloatOfBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline double DoubleOfBits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

namespace floatcheck {

// What one check found: how many results were compared, how many differed,
// and the first few differences, each with its operands and both results.
struct Tally {
    uint64_t compared = 0;
    uint64_t differed = 0;
    std::vector<std::string> first;
};

constexpr size_t kShown = 5;

// The special operands of each format, and a few around the places where
// rounding decides (ties, the edge of the denormals, 2^24 and beyond).
std::vector<uint32_t> SpecialFloats();
std::vector<uint64_t> SpecialDoubles();

// Every operation on every pair of special operands (and every whole number
// below 2^24), unless `specials` is false, then `randomPairs` pseudo-random
// operands or pairs for each operation from `seed` (near exponents often
// enough to cancel and to round at ties). The time fields are checked
// against the products the hardware forms in double.
Tally Check(uint64_t randomPairs, uint64_t seed, bool specials = true);

}  // namespace floatcheck
