#include "FormatTime.h"

#include <cstdint>
#include <cstring>

namespace {

// The minutes factor, the float nearest to 1/60 (bit pattern 0x3C888889),
// is 8947849 / 2^29. Minutes come from a product with it, not a division.
constexpr uint64_t kMinutesMantissa = 0x888889;
constexpr int kMinutesShift = 29;
constexpr uint64_t kMillisecondLimit = 1ull << 32;

const char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* PutPair(char* out, uint32_t value) {  // value < 100
    out[0] = kPairs[2 * value];
    out[1] = kPairs[2 * value + 1];
    return out + 2;
}

// At least two digits; minutes stay below 71583 within the defined range.
char* PutMinutes(char* out, uint32_t value) {
    if (value < 100) return PutPair(out, value);
    char digits[10];
    int count = 0;
    while (value != 0) {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    while (count > 0) *out++ = digits[--count];
    return out;
}

// floor(mantissa * 2^exponent) for a product that has to fit 64 bits.
uint64_t Scaled(uint64_t mantissa, int exponent) {
    if (exponent >= 0) return mantissa << exponent;
    return -exponent >= 64 ? 0 : mantissa >> -exponent;
}

}  // namespace

// All of it is integer arithmetic on the float's bits: |seconds| is
// mantissa * 2^exponent exactly, so each field is an exact product truncated,
// with no rounding in between (the products need at most 48 bits).
char* FormatTime(char* buffer, float seconds, bool showSign) {
    uint32_t bits;
    std::memcpy(&bits, &seconds, sizeof bits);
    const uint32_t biased = (bits >> 23) & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    if ((bits & 0x7FFFFFFF) == 0 || (biased == 0xFF && fraction != 0)) {  // zero of either sign, NaN
        if (showSign)
            std::memcpy(buffer, " 00:00.000", sizeof " 00:00.000");
        else
            std::memcpy(buffer, "--:--.---", sizeof "--:--.---");
        return buffer;
    }
    char* out = buffer;
    if (bits >> 31)
        *out++ = '-';
    else if (showSign)
        *out++ = '+';

    const uint64_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
    const int exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
    // From 2^31 seconds on, and for infinities, the count of milliseconds is
    // far beyond 2^32 (and the shifts below could not hold it).
    const uint64_t milliseconds = biased == 0xFF || exponent > 30 ? kMillisecondLimit : Scaled(mantissa * 1000, exponent);
    if (milliseconds >= kMillisecondLimit) {
        std::memcpy(out, "**:**.***", sizeof "**:**.***");
        return buffer;
    }
    const uint32_t wholeSeconds = static_cast<uint32_t>(Scaled(mantissa, exponent));
    const uint32_t minutes = static_cast<uint32_t>(Scaled(mantissa * kMinutesMantissa, exponent - kMinutesShift));
    const uint32_t millisecondField = static_cast<uint32_t>(milliseconds % 1000);

    out = PutMinutes(out, minutes);
    *out++ = ':';
    out = PutPair(out, wholeSeconds % 60);
    *out++ = '.';
    *out++ = static_cast<char>('0' + millisecondField / 100);
    out = PutPair(out, millisecondField % 100);
    *out = '\0';
    return buffer;
}
