#include <gtest/gtest.h>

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
    EXPECT_TRUE(fbits::IsNaN64(fbits::Wide(fbits::Differ(0x7F800000u, 0x7F800000u)))) << "infinity - infinity";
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
