#include <gtest/gtest.h>

#include "cpu/Processor.h"

// CPUID leaf 1's EDX bits: the plug-in runs only with both SSE and SSE2.
TEST(Processor, NeedsSseAndSse2) {
    const struct {
        const char* what;
        uint32_t edx;
        bool runs;
    } kCases[] = {
        {"no feature bit", 0, false},
        {"SSE only (Pentium III, Athlon XP)", kSseBit, false},
        {"SSE2 without SSE", kSse2Bit, false},
        {"SSE and SSE2 (Pentium 4, Athlon 64)", kSseBit | kSse2Bit, true},
        {"every bit", 0xFFFFFFFFu, true},
        {"every bit but SSE2", ~kSse2Bit, false},
        {"every bit but SSE", ~kSseBit, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(HasNeededFeatures(c.edx), c.runs) << c.what;
}

// Every machine that runs the tests has both.
TEST(Processor, ThisOneSuffices) { EXPECT_TRUE(ProcessorSuffices()); }
