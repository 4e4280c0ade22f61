#include <gtest/gtest.h>

#include "cpu/Processor.h"

// CPUID leaf 1's EDX words, written out rather than made from the bits under
// test: real processors', and the two feature bits alone. The plug-in runs
// only with both SSE (bit 25) and SSE2 (bit 26).
TEST(Processor, NeedsSseAndSse2) {
    const struct {
        const char* what;
        uint32_t edx;
        bool runs;
    } kCases[] = {
        {"Pentium III: SSE and FXSR (bit 24), no SSE2", 0x0383fbfdu, false},
        {"Athlon XP: SSE, no SSE2", 0x0383fbffu, false},
        {"Pentium II: neither", 0x0183fbffu, false},
        {"Pentium 4", 0xbfebfbffu, true},
        {"Athlon 64", 0x078bfbffu, true},
        {"no feature bit", 0x00000000u, false},
        {"SSE alone", 0x02000000u, false},
        {"SSE2 alone", 0x04000000u, false},
        {"SSE and SSE2 alone", 0x06000000u, true},
        {"every bit but SSE2", 0xfbffffffu, false},
        {"every bit but SSE", 0xfdffffffu, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(HasNeededFeatures(c.edx), c.runs) << c.what;
}

// Every machine that runs the tests has both.
TEST(Processor, ThisOneSuffices) { EXPECT_TRUE(ProcessorSuffices()); }
