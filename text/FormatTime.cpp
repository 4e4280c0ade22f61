#include "FormatTime.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The float nearest to 1/60 (bit pattern 0x3C888889). Minutes come from a
// product with it, not from a division by 60.
constexpr float kMinutesFactor = 0.016666668f;
constexpr double kMillisecondLimit = 4294967296.0;  // 2^32

char* PutDigits(char* out, uint32_t value, int minDigits) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count < minDigits) digits[count++] = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

}  // namespace

char* FormatTime(char* buffer, float seconds, bool showSign) {
    if (seconds == 0.0f || std::isnan(seconds)) {
        std::strcpy(buffer, showSign ? " 00:00.000" : "--:--.---");
        return buffer;
    }
    char* out = buffer;
    if (seconds < 0.0f)
        *out++ = '-';
    else if (showSign)
        *out++ = '+';

    // Both products need at most 48 bits, so in double they are exact and
    // truncate as they are.
    const double a = std::fabs(static_cast<double>(seconds));
    const double milliseconds = a * 1000.0;
    if (!(milliseconds < kMillisecondLimit)) {
        std::strcpy(out, "**:**.***");
        return buffer;
    }
    const uint32_t millisecondField = static_cast<uint32_t>(milliseconds) % 1000u;
    const uint32_t secondField = static_cast<uint32_t>(a) % 60u;
    const int32_t minutes = static_cast<int32_t>(a * static_cast<double>(kMinutesFactor));

    out = PutDigits(out, static_cast<uint32_t>(minutes), 2);
    *out++ = ':';
    out = PutDigits(out, secondField, 2);
    *out++ = '.';
    out = PutDigits(out, millisecondField, 3);
    *out = '\0';
    return buffer;
}
