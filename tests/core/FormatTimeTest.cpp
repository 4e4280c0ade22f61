#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "support/AllocationCounter.h"
#include "support/TimeReference.h"
#include "text/FormatTime.h"

namespace {

float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string Format(float seconds, bool showSign) {
    char buffer[kMinTimeBuffer];
    return FormatTime(buffer, seconds, showSign);
}

// Compares FormatTime with the reference, value by value in both modes, and
// counts what differs; only the first few differences are reported, so that
// a fault shows its examples, not millions of lines.
struct Comparison {
    static constexpr int kShown = 5;
    int mismatches = 0;

    void Check(float value) {
        for (bool showSign : {false, true}) {
            char expected[32];
            char actual[kMinTimeBuffer];
            reference::Text(expected, value, showSign);
            FormatTime(actual, value, showSign);
            if (std::strcmp(expected, actual) != 0 && ++mismatches <= kShown)
                ADD_FAILURE() << "value " << value << " (bits 0x" << std::hex << Bits(value)
                              << (showSign ? ", difference mode" : "") << "): expected " << expected
                              << ", got " << actual;
        }
    }
};

}  // namespace

TEST(FormatTime, WorkedExamples) {
    struct Case {
        float seconds;
        const char* plain;
        const char* difference;
    };
    const Case cases[] = {
        {0.0f, "--:--.---", " 00:00.000"},
        {-0.0f, "--:--.---", " 00:00.000"},
        {83.456f, "01:23.456", "+01:23.456"},
        {59.9996f, "00:59.999", "+00:59.999"},
        {59.999996f, "00:59.999", "+00:59.999"},
        {60.0f, "01:00.000", "+01:00.000"},
        {119.999f, "01:59.999", "+01:59.999"},
        {754.321f, "12:34.320", "+12:34.320"},
        {0.7f, "00:00.699", "+00:00.699"},
        {3600.0f, "60:00.000", "+60:00.000"},
        {6000.5f, "100:00.500", "+100:00.500"},
        {0.0004f, "00:00.000", "+00:00.000"},
        {-1.25f, "-00:01.250", "-00:01.250"},
        {-12.3456f, "-00:12.345", "-00:12.345"},
        // Beyond the table: the last defined value and what follows it.
        {4294967.0f, "71582:47.000", "+71582:47.000"},
        {4294967.5f, "**:**.***", "+**:**.***"},
        {-4294967.5f, "-**:**.***", "-**:**.***"},
        {INFINITY, "**:**.***", "+**:**.***"},
        {-INFINITY, "-**:**.***", "-**:**.***"},
        {FLT_MAX, "**:**.***", "+**:**.***"},
        {FromBits(1), "00:00.000", "+00:00.000"},  // the smallest float
        {FromBits(0x80000001u), "-00:00.000", "-00:00.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.seconds, false), c.plain) << c.seconds;
        EXPECT_EQ(Format(c.seconds, true), c.difference) << c.seconds;
        EXPECT_LE(Format(c.seconds, true).size(), 19u) << c.seconds;
    }
}

// The seconds form: the time text's fields as a number, or nothing where the
// text shows no time.
TEST(FormatTime, SecondsForSpreadsheets) {
    const struct {
        float seconds;
        const char* text;
    } kCases[] = {
        {96.0f, "96.000"},        {60.5f, "60.500"},          {0.7f, "0.699"},
        {754.321f, "754.320"},    {59.999996f, "59.999"},     {-1.25f, "-1.250"},
        {0.0f, ""},               {-0.0f, ""},                {NAN, ""},
        {INFINITY, "**:**.***"},  {-INFINITY, "-**:**.***"},  {4294967.0f, "4294967.000"},
        {4294967.5f, "**:**.***"}, {FromBits(1), "0.000"},
    };
    for (const auto& c : kCases) {
        char buffer[kMinTimeBuffer];
        std::memset(buffer, 0x7E, sizeof buffer);
        EXPECT_EQ(PutSeconds(buffer, c.seconds), buffer + std::strlen(c.text)) << c.seconds;
        EXPECT_STREQ(buffer, c.text) << c.seconds;
    }
}

// On random floats the seconds form says what the time text says: its
// minutes times 60 plus its seconds, and the same milliseconds.
TEST(FormatTime, SecondsAgreeWithTheTimeText) {
    std::mt19937 random(31);
    std::uniform_int_distribution<uint32_t> anyBits(1, Bits(4294967.0f));
    int mismatches = 0;
    for (int i = 0; i < 200000; ++i) {
        const float value = FromBits(anyBits(random));
        char text[kMinTimeBuffer], seconds[kMinTimeBuffer], expected[kMinTimeBuffer + 8];
        FormatTime(text, value, false);
        PutSeconds(seconds, value);
        unsigned minutes = 0, secs = 0;
        char field[4] = {};
        ASSERT_EQ(std::sscanf(text, "%u:%u.%3s", &minutes, &secs, field), 3) << text;
        std::snprintf(expected, sizeof expected, "%u.%s", minutes * 60 + secs, field);
        if (std::strcmp(expected, seconds) != 0 && ++mismatches <= Comparison::kShown)
            ADD_FAILURE() << "bits 0x" << std::hex << Bits(value) << ": " << text << " but " << seconds;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FormatTime, NotANumberGivesTheZeroTexts) {
    for (uint32_t bits : {0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0x7FA12345u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Format(FromBits(bits), false), "--:--.---") << std::hex << bits;
        EXPECT_EQ(Format(FromBits(bits), true), " 00:00.000") << std::hex << bits;
    }
}

// The text goes into the caller's buffer, which is returned; nothing past the
// terminator is touched and nothing is allocated.
TEST(FormatTime, WritesOnlyTheCallersBuffer) {
    const float values[] = {0.0f, 95.25f, -3600.5f, INFINITY, 359999.999f, NAN};
    const long made = alloc::Made();
    for (float value : values)
        for (bool showSign : {false, true}) {
            char buffer[kMinTimeBuffer + 12];
            std::memset(buffer, 0x7E, sizeof buffer);
            char* result = FormatTime(buffer, value, showSign);
            EXPECT_EQ(result, buffer);
            const size_t length = std::strlen(buffer);
            EXPECT_LT(length, static_cast<size_t>(kMinTimeBuffer));
            for (size_t i = length + 1; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 0x7E) << i;
        }
    EXPECT_EQ(alloc::Made(), made);
}

// Every float within a few ulps of each whole second up to 100 hours (whole
// minutes among them), of both signs.
TEST(FormatTime, AgreesWithTheExactFormulationNearWholeSeconds) {
    Comparison comparison;
    for (uint32_t second = 1; second <= 100u * 3600u; ++second) {
        const uint32_t centre = Bits(static_cast<float>(second));
        for (uint32_t bits = centre - 4; bits <= centre + 4; ++bits) {
            comparison.Check(FromBits(bits));
            comparison.Check(-FromBits(bits));
        }
    }
    EXPECT_EQ(comparison.mismatches, 0);
}

TEST(FormatTime, AgreesWithTheExactFormulationOnRandomFloats) {
    std::mt19937 random(20261230);
    const uint32_t limit = Bits(4294967.0f);  // the largest float with a defined text
    std::uniform_int_distribution<uint32_t> anyBits(1, limit);
    Comparison comparison;
    for (int i = 0; i < 2000000; ++i) {
        const float value = FromBits(anyBits(random));
        comparison.Check(i % 2 ? value : -value);
    }
    EXPECT_EQ(comparison.mismatches, 0);
}

// Zero, NaN, infinities and 2^32 ms and above, for every kind of bits.
TEST(FormatTime, AgreesWithTheReferenceWhereTheTextHasNoFields) {
    std::mt19937 random(7);
    int mismatches = 0;
    int compared = 0;
    for (int i = 0; i < 400000; ++i) {
        uint32_t bits = static_cast<uint32_t>(random());
        if (i % 4 == 0) bits |= 0x7F800000u;                  // infinities and NaNs
        if (i % 4 == 1) bits = (bits & 0x807FFFFFu) | 0x4A000000u | (bits & 0x01000000u);  // near 2^22
        const float value = FromBits(bits);
        for (bool showSign : {false, true}) {
            char expected[32];
            if (reference::Text(expected, value, showSign) == reference::kFields) continue;
            ++compared;
            if (Format(value, showSign) != expected && ++mismatches <= Comparison::kShown)
                ADD_FAILURE() << "bits 0x" << std::hex << bits << ": expected " << expected << ", got "
                              << Format(value, showSign);
        }
    }
    EXPECT_GT(compared, 200000);
    EXPECT_EQ(mismatches, 0);
}
