// An independent, exact formulation of the time text, for checking
// FormatTime: integer arithmetic on the float's mantissa and exponent gives
// the whole seconds and the milliseconds; minutes = whole seconds / 60.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace reference {

constexpr uint64_t kMillisecondLimit = 1ull << 32;

struct Fields {
    bool defined;  // the millisecond count is below 2^32
    uint32_t minutes, seconds, milliseconds;
};

// For a finite, non-zero float.
inline Fields Split(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const uint64_t mantissa = biased == 0 ? (bits & 0x7FFFFF) : ((bits & 0x7FFFFF) | 0x800000);
    const int exponent = (biased == 0 ? 1 : biased) - 150;  // |value| = mantissa * 2^exponent
    uint64_t whole, millis;
    if (exponent >= 0) {
        if (exponent > 16) return {false, 0, 0, 0};  // far beyond 2^32 ms
        whole = mantissa << exponent;
        millis = (mantissa * 1000) << exponent;
    } else {
        const int shift = -exponent;
        whole = shift >= 64 ? 0 : mantissa >> shift;
        millis = shift >= 64 ? 0 : (mantissa * 1000) >> shift;
    }
    if (millis >= kMillisecondLimit) return {false, 0, 0, 0};
    return {true, static_cast<uint32_t>(whole / 60), static_cast<uint32_t>(whole % 60),
            static_cast<uint32_t>(millis % 1000)};
}

// The expected text, or false where the text is not defined by the fields
// (zero, NaN, infinities and magnitudes of 2^32 ms and above).
inline bool Text(char (&text)[32], float value, bool showSign) {
    if (value == 0.0f || value != value) return false;
    const Fields fields = Split(value);
    if (!fields.defined) return false;
    const char* sign = value < 0.0f ? "-" : showSign ? "+" : "";
    std::snprintf(text, sizeof text, "%s%02u:%02u.%03u", sign, fields.minutes, fields.seconds,
                  fields.milliseconds);
    return true;
}

}  // namespace reference
