#include "FormatTime.h"

#include <stdint.h>
#include <string.h>

namespace {

const char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* PutPair(char* out, uint32_t value) {  // value < 100
    memcpy(out, kPairs + 2 * value, 2);
    return out + 2;
}

// Three digits or more: 100 minutes and above, out of the common path.
__attribute__((noinline)) char* PutLongMinutes(char* out, uint32_t value) {
    char digits[10];
    int count = 0;
    for (; value != 0; value /= 10) digits[count++] = static_cast<char>('0' + value % 10);
    while (count > 0) *out++ = digits[--count];
    return out;
}

template <size_t N>
char* PutText(char* out, const char (&text)[N]) {
    memcpy(out, text, N);
    return out + N - 1;
}

}  // namespace

// Both products are exact in double: the float carries 24 significant bits,
// 1000 carries 7 and the minutes factor (the float nearest 1/60) 24, so
// truncating them truncates the exact values, with no rounding in between.
// Below 2^32 milliseconds the whole seconds and the minutes fit a signed
// 32-bit conversion; the millisecond count may not, so it is converted in
// two halves.
char* PutTime(char* out, float seconds, bool showSign) {
    double a;
    if (seconds > 0.0f) {
        if (showSign) *out++ = '+';
        a = static_cast<double>(seconds);
    } else if (seconds < 0.0f) {
        *out++ = '-';
        a = -static_cast<double>(seconds);
    } else {  // zero of either sign, or NaN
        return showSign ? PutText(out, " 00:00.000") : PutText(out, "--:--.---");
    }
    const double product = a * 1000.0;
    if (!(product < 4294967296.0)) return PutText(out, "**:**.***");  // infinities too
    const uint32_t milliseconds =
        product < 2147483648.0 ? static_cast<uint32_t>(static_cast<int32_t>(product))
                               : static_cast<uint32_t>(static_cast<int32_t>(product - 2147483648.0)) + 0x80000000u;
    const uint32_t millisecondField = milliseconds % 1000;
    const uint32_t minutes = static_cast<uint32_t>(static_cast<int32_t>(a * static_cast<double>(0.016666668f)));
    out = minutes < 100 ? PutPair(out, minutes) : PutLongMinutes(out, minutes);
    out[0] = ':';
    PutPair(out + 1, static_cast<uint32_t>(static_cast<int32_t>(a)) % 60);
    out[3] = '.';
    out[4] = static_cast<char>('0' + millisecondField / 100);
    PutPair(out + 5, millisecondField % 100);
    out[7] = '\0';
    return out + 7;
}

char* FormatTime(char* buffer, float seconds, bool showSign) {
    PutTime(buffer, seconds, showSign);
    return buffer;
}
