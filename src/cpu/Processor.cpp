#include "Processor.h"

#include <cpuid.h>

bool HasNeededFeatures(uint32_t leaf1Edx) {
    const uint32_t needed = kSseBit | kSse2Bit;
    return (leaf1Edx & needed) == needed;
}

bool ProcessorSuffices() {
    // __get_cpuid first checks that CPUID exists and has leaf 1.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
    return HasNeededFeatures(edx);
}
