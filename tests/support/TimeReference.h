// An independent, exact formulation of the time text, for checking
// FormatTime: everything comes from the float's bits in integer arithmetic.
// The mantissa and exponent give the whole seconds and the milliseconds
// exactly; minutes = whole seconds / 60 (which is what the product with the
// float nearest 1/60 gives, truncated, for every whole second below 2^32 ms).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace reference {

constexpr uint64_t kMillisecondLimit = 1ull << 32;

enum Kind {
    kZero,    // zero of either sign, or NaN: the zero text of the mode
    kFields,  // below 2^32 milliseconds: minutes, seconds and milliseconds
    kBeyond,  // 2^32 milliseconds and above, infinities: the sign and "**:**.***"
};

struct Fields {
    Kind kind;
    bool negative;
    uint32_t minutes, seconds, milliseconds;
};

inline Fields Split(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 31;
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    const uint32_t fraction = bits & 0x7FFFFF;
    if ((bits & 0x7FFFFFFF) == 0 || (biased == 0xFF && fraction != 0)) return {kZero, false, 0, 0, 0};
    if (biased == 0xFF) return {kBeyond, negative, 0, 0, 0};
    const uint64_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
    const int exponent = (biased == 0 ? 1 : biased) - 150;  // |value| = mantissa * 2^exponent
    uint64_t whole, millis;
    if (exponent >= 0) {
        if (exponent > 16) return {kBeyond, negative, 0, 0, 0};  // far beyond 2^32 ms
        whole = mantissa << exponent;
        millis = (mantissa * 1000) << exponent;
    } else {
        const int shift = -exponent;
        whole = shift >= 64 ? 0 : mantissa >> shift;
        millis = shift >= 64 ? 0 : (mantissa * 1000) >> shift;
    }
    if (millis >= kMillisecondLimit) return {kBeyond, negative, 0, 0, 0};
    return {kFields, negative, static_cast<uint32_t>(whole / 60), static_cast<uint32_t>(whole % 60),
            static_cast<uint32_t>(millis % 1000)};
}

// The expected text of any float in either mode; gives its kind.
inline Kind Text(char (&text)[32], float value, bool showSign) {
    const Fields f = Split(value);
    const char* sign = f.negative ? "-" : showSign ? "+" : "";
    if (f.kind == kZero)
        std::snprintf(text, sizeof text, "%s", showSign ? " 00:00.000" : "--:--.---");
    else if (f.kind == kBeyond)
        std::snprintf(text, sizeof text, "%s**:**.***", sign);
    else
        std::snprintf(text, sizeof text, "%s%02u:%02u.%03u", sign, f.minutes, f.seconds, f.milliseconds);
    return f.kind;
}

}  // namespace reference
