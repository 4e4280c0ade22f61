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

namespace reference {

// The time text as the plug-in made it before its integer formulation: the
// products formed in double (exact, at most 48 bits) and truncated. Kept as
// the second reference where the exact one is not defined (zero, NaN,
// infinities, 2^32 ms and above).
inline void Previous(char (&text)[32], float seconds, bool showSign) {
    if (seconds == 0.0f || seconds != seconds) {
        std::snprintf(text, sizeof text, "%s", showSign ? " 00:00.000" : "--:--.---");
        return;
    }
    const char* sign = seconds < 0.0f ? "-" : showSign ? "+" : "";
    const double a = seconds < 0.0f ? -static_cast<double>(seconds) : static_cast<double>(seconds);
    const double milliseconds = a * 1000.0;
    if (!(milliseconds < 4294967296.0)) {
        std::snprintf(text, sizeof text, "%s**:**.***", sign);
        return;
    }
    const uint32_t millisecondField = static_cast<uint32_t>(milliseconds) % 1000u;
    const uint32_t secondField = static_cast<uint32_t>(a) % 60u;
    const int32_t minutes = static_cast<int32_t>(a * static_cast<double>(0.016666668f));
    std::snprintf(text, sizeof text, "%s%02d:%02u.%03u", sign, minutes, secondField, millisecondField);
}

}  // namespace reference
