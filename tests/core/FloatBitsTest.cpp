#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "bits/Differences.h"
#include "bits/FloatBits.h"
#include "support/FloatCheck.h"

namespace {

// The cases where an arithmetic on bits goes wrong first, results written
// out: rounding at a tie and past it, a carry into the exponent, cancelling,
// denormals in and out, overflow, the zeros' signs, infinities and NaNs.
TEST(FloatBits, AddsFloatsAsTheHardwareDoes) {
    const struct {
        const char* what;
        uint32_t a, b, sum;
    } kCases[] = {
        {"1 + 2^-24, a tie: to even, 1", 0x3F800000u, 0x33800000u, 0x3F800000u},
        {"(1 + 2^-23) + 2^-24, a tie: to even, up", 0x3F800001u, 0x33800000u, 0x3F800002u},
        {"1 + (2^-24 + 2^-47), past the tie: up", 0x3F800000u, 0x33800001u, 0x3F800001u},
        {"(2 - 2^-23) + 2^-23: a carry into the exponent", 0x3FFFFFFFu, 0x34000000u, 0x40000000u},
        {"1 - (1 - 2^-24): exact cancelling", 0x3F800000u, 0xBF7FFFFFu, 0x33800000u},
        {"60 - 59.999996: 2^-18", 0x42700000u, 0xC26FFFFFu, 0x36800000u},
        {"the least denormal twice", 0x00000001u, 0x00000001u, 0x00000002u},
        {"greatest denormal + least denormal: the least normal", 0x007FFFFFu, 0x00000001u, 0x00800000u},
        {"least normal - least denormal: a denormal", 0x00800000u, 0x80000001u, 0x007FFFFFu},
        {"greatest float twice: infinity", 0x7F7FFFFFu, 0x7F7FFFFFu, 0x7F800000u},
        {"x + (-x): +0", 0x42F10000u, 0xC2F10000u, 0x00000000u},
        {"-0 + -0: -0", 0x80000000u, 0x80000000u, 0x80000000u},
        {"+0 + -0: +0", 0x00000000u, 0x80000000u, 0x00000000u},
        {"-0 + 5: 5", 0x80000000u, 0x40A00000u, 0x40A00000u},
        {"infinity + 1e30", 0x7F800000u, 0x7149F2CAu, 0x7F800000u},
        {"31 + 60 + ... as a total: 91", 0x41F80000u, 0x42700000u, 0x42B60000u},
    };
    for (const auto& c : kCases) EXPECT_EQ(fbits::Add(c.a, c.b), c.sum) << c.what;
    EXPECT_TRUE(fbits::IsNaN(fbits::Add(0x7F800000u, 0xFF800000u))) << "infinity - infinity";
    EXPECT_TRUE(fbits::IsNaN(fbits::Add(0x7FC00000u, 0x3F800000u))) << "NaN + 1";
    EXPECT_TRUE(fbits::IsNaN(fbits::Add(0x3F800000u, 0x7F800001u))) << "1 + signalling NaN";
}

// The pages' arithmetic: a difference formed in double, exact here where
// single precision would round; and a running sum rounded to a float after
// each addition, not once at the end.
TEST(FloatBits, DifferencesAndTheirRunningSum) {
    // 16777216 - 0.5: 16777215.5 in double; in single precision 16777216.
    EXPECT_EQ(fbits::Wide(fbits::Differ(0x4B800000u, 0x3F000000u)), BitsOf(16777215.5));
    // 2^-149 - 2^100: exact in neither; double rounds it to -2^100.
    EXPECT_EQ(fbits::Wide(fbits::Differ(0x00000001u, 0x71800000u)), BitsOf(-0x1p100));
    EXPECT_TRUE(fbits::IsNaN(fbits::Wide(fbits::Differ(0x7F800000u, 0x7F800000u)))) << "infinity - infinity";
    // 96.5 - 95.25, exact: a float's difference as the pages have it.
    EXPECT_EQ(fbits::Narrow(fbits::Differ(BitsOf(96.5f), BitsOf(95.25f))), BitsOf(1.25f));
    // 1 + 2^-25 in double rounds to 1 as a float, and so does each further
    // 2^-25 added to that float; three of them rounded once, at the end,
    // would give 1 + 2^-23.
    uint32_t sum = 0x3F800000u;
    for (int i = 0; i < 3; ++i) sum = fbits::AddToFloat(sum, fbits::Difference{0, 0, BitsOf(0x1p-25)});
    EXPECT_EQ(sum, 0x3F800000u);
    // The same with 2^-25 as the difference of two floats, 2^-23 - 3 * 2^-25,
    // as the pages form it.
    sum = 0x3F800000u;
    for (int i = 0; i < 3; ++i) sum = fbits::AddToFloat(sum, fbits::Differ(0x34000000u, 0x33C00000u));
    EXPECT_EQ(sum, 0x3F800000u);
    // A tie of the double to float rounding: 1 + 2^-24 goes to even (1),
    // 1 + 3 * 2^-24 to even (1 + 2^-22).
    EXPECT_EQ(fbits::Narrow(BitsOf(1.0 + 0x1p-24)), 0x3F800000u);
    EXPECT_EQ(fbits::Narrow(BitsOf(1.0 + 3 * 0x1p-24)), 0x3F800002u);
    EXPECT_EQ(fbits::Narrow(BitsOf(0x1p-150)), 0x00000000u) << "half the least denormal: to even, 0";
    EXPECT_EQ(fbits::Narrow(BitsOf(0x1.8p-150)), 0x00000001u) << "past half: the least denormal";
    EXPECT_EQ(fbits::Narrow(BitsOf(0x1.fffffefp127)), 0x7F7FFFFFu) << "past the greatest float, by less than half";
    EXPECT_EQ(fbits::Narrow(BitsOf(0x1.ffffffp127)), 0x7F800000u) << "past the greatest float by half: infinity";
}

// Doubles round at their ties to even too: a tie down, a tie up, and past
// a tie (each rounding routine has one test of its ties; the floats' are
// above).
TEST(FloatBits, AddsDoublesAsTheHardwareDoes) {
    const struct {
        const char* what;
        uint64_t a, b, sum;
    } kCases[] = {
        {"1 + 2^-53, a tie: to even, 1", 0x3FF0000000000000ull, 0x3CA0000000000000ull, 0x3FF0000000000000ull},
        {"(1 + 2^-52) + 2^-53, a tie: to even, up", 0x3FF0000000000001ull, 0x3CA0000000000000ull, 0x3FF0000000000002ull},
        {"-1 - 2^-53, a tie: to even, -1", 0xBFF0000000000000ull, 0xBCA0000000000000ull, 0xBFF0000000000000ull},
        {"1 + (2^-53 + 2^-105), past the tie: up", 0x3FF0000000000000ull, 0x3CA0000000000001ull, 0x3FF0000000000001ull},
    };
    for (const auto& c : kCases) EXPECT_EQ(fbits::Add(c.a, c.b), c.sum) << c.what;
}

// Each fast path of the pages' arithmetic at its bound and one step past
// it, against the hardware: the result is the same on either side, and a
// bound loosened by one step gives another.
TEST(FloatBits, EachFastPathAtItsBound) {
    // The running sum: each pair's difference formed in double, added to
    // the float sum in double, the sum rounded to a float after each.
    const float kTiny = 64.0f + 0x1p-17f;  // 192 - kTiny: 128 - 2^-17, a sum of 24 bits of 2^-17
    const struct {
        const char* what;
        std::vector<std::pair<float, float>> pairs;
    } kSums[] = {
        {"the sum 7 scales above the difference, inline", {{192.0f, kTiny}, {0.6f, 0.9f}}},
        {"7 above, its sum past 31 bits", {{192.0f, kTiny}, {0.9f, 0.6f}}},
        {"8 above: 0.45 - 0.3 added to 128 - 2^-17 gives 128.149994", {{192.0f, kTiny}, {0.45f, 0.3f}}},
        {"8 above, the sum negative", {{kTiny, 192.0f}, {0.3f, 0.45f}}},
        {"7 above, the sum negative", {{kTiny, 192.0f}, {0.9f, 0.6f}}},
        {"the difference 7 scales above the sum", {{1.5f, 0.5f}, {200.0f, 150.0f}}},
        {"8 above the sum", {{1.0f, 0.5f}, {200.0f, 150.0f}}},
        {"7 above the sum, too wide for 31 bits", {{1.5f, 0.5f}, {255.0f, -255.0f}}},
        {"a beginner's rally",
         {{295.125f, 95.125f}, {445.125f, 95.125f}, {370.125f, 95.125f}, {495.125f, 95.125f},
          {320.125f, 95.125f}, {405.125f, 95.125f}, {475.125f, 95.125f}}},
        {"stages past 2^12 s",
         {{4150.25f, 95.125f}, {4400.5f, 95.125f}, {5000.75f, 95.125f}, {4600.125f, 95.125f},
          {6000.0f, 95.125f}, {4800.375f, 95.125f}, {5500.5f, 95.125f}}},
    };
    for (const auto& c : kSums) {
        fbits::RunningSum running;
        float hardware = 0.0f;
        for (const auto& pair : c.pairs) {
            running.Add(fbits::Differ(BitsOf(pair.first), BitsOf(pair.second)));
            hardware = static_cast<float>(static_cast<double>(hardware) +
                                          (static_cast<double>(pair.first) - static_cast<double>(pair.second)));
            EXPECT_EQ(running.Total(), BitsOf(hardware)) << c.what << ", after " << pair.first << " - " << pair.second;
        }
    }
    // The exact form of a difference: two floats at most 2^6 apart in
    // exponent; at 2^7, a double.
    const struct {
        float a, b;
        bool exact;
    } kDifferences[] = {
        {96.0f + 0x1p-17f, 1.0f + 0x1p-23f, true}, {1.0f + 0x1p-23f, 96.0f + 0x1p-17f, true},
        {192.0f + 0x1p-16f, 1.0f + 0x1p-23f, false}, {-(1.0f + 0x1p-23f), 192.0f + 0x1p-16f, false},
        {96.0f + 0x1p-17f, -(1.0f + 0x1p-23f), true},
    };
    for (const auto& c : kDifferences) {
        const fbits::Difference d = fbits::Differ(BitsOf(c.a), BitsOf(c.b));
        EXPECT_EQ(d.scale != 0, c.exact) << c.a << " - " << c.b;
        EXPECT_EQ(fbits::Wide(d), BitsOf(static_cast<double>(c.a) - static_cast<double>(c.b))) << c.a << " - " << c.b;
        EXPECT_EQ(fbits::Narrow(d), BitsOf(static_cast<float>(static_cast<double>(c.a) - static_cast<double>(c.b))));
    }
    // A step of the rounded sum at the bound of its one rounding: 2 - 2^-23
    // plus (2^30 + 1) * 2^-52 (of a float less a negative one, in the exact
    // form) is 2 + 2^-23 + 2^-52 exactly, 54 bits: rounded once it would be
    // 2 + 2^-22; through double, as the pages form it, 2. One scale less and
    // the exact sum has 53 bits. Then a sum 7 and 8 scales below the
    // difference, a difference too wide to shift, and one jammed whose
    // result is too short to round with its sticky bit.
    const struct {
        uint32_t sum;
        fbits::Difference d;
    } kSteps[] = {
        {0x3FFFFFFFu, {(1 << 30) + 1, 98, 0}},  // 29 scales apart: through double
        {0x3FFFFFFFu, {(1 << 30) + 1, 99, 0}},  // 28: once
        {0x3FFFFFFFu, {-((1 << 30) + 1), 98, 0}},
        {0x00800001u, {0x00FFFFFF, 8, 0}},  // the difference 7 scales above the sum
        {0x00800001u, {0x00FFFFFF, 9, 0}},  // 8
        {0x80800001u, {0x00FFFFFF, 8, 0}},
        {0x3F800000u, {0x7FFFFFFF, 134, 0}},    // 7 above, too wide
        {0x3F800000u, {-0x7FFFFFFF, 119, 0}},   // 8 below, jammed: 1 - (2^31 - 1) * 2^-31
        {0xBF800000u, {0x7FFFFFFF, 119, 0}},
    };
    for (const auto& c : kSteps) {
        const double exact = std::ldexp(static_cast<double>(c.d.exact), c.d.scale - 150);
        const uint32_t hardware = BitsOf(static_cast<float>(static_cast<double>(FloatOfBits(c.sum)) + exact));
        EXPECT_EQ(fbits::AddToFloat(c.sum, c.d), hardware) << std::hex << c.sum << " + " << c.d.exact << " at " << c.d.scale;
        fbits::RunningSum running;
        running.Add(fbits::Difference{0, 0, fbits::Widen(c.sum)});
        running.Add(c.d);
        EXPECT_EQ(running.Total(), hardware) << std::hex << c.sum << " + " << c.d.exact << " at " << c.d.scale;
    }
    EXPECT_EQ(fbits::AddToFloat(0x3FFFFFFFu, fbits::Difference{(1 << 30) + 1, 98, 0}), 0x40000000u);
}

TEST(FloatBits, SignsAndPositions) {
    EXPECT_TRUE(fbits::Above0(0x00000001u));
    EXPECT_FALSE(fbits::Above0(0x00000000u));
    EXPECT_FALSE(fbits::Above0(0x80000000u));
    EXPECT_FALSE(fbits::Above0(0x7FC00000u));
    EXPECT_TRUE(fbits::Above0(0x7F800000u));
    EXPECT_TRUE(fbits::Below0(0x80000001u));
    EXPECT_FALSE(fbits::Below0(0xFFC00000u));
    EXPECT_TRUE(fbits::IsZero(0x80000000u));
    EXPECT_TRUE(fbits::Above0(BitsOf(0x1p-1074)));
    EXPECT_FALSE(fbits::Below0(BitsOf(-0.0)));
    for (uint32_t y : {0u, 2u, 49u, 89u, 91u, 250u, 267u, 352u, 480u, (1u << 24) - 1})
        EXPECT_EQ(fbits::FromWhole(y), BitsOf(static_cast<float>(y)));
}

// Every operation against this machine's own arithmetic, over the special
// classes of operands and many pseudo-random ones (scripts/sweep runs more).
TEST(FloatBits, AgreesWithTheHardware) {
    const floatcheck::Tally tally = floatcheck::Check(100000, 2026);
    EXPECT_GT(tally.compared, 1000000u);
    EXPECT_EQ(tally.differed, 0u);
    for (const std::string& line : tally.first) ADD_FAILURE() << line;
}

}  // namespace
