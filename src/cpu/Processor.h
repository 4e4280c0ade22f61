// Processor: whether this processor can run the plug-in. Everything the
// plug-in computes is SSE2 arithmetic (and MXCSR is SSE's), so it needs SSE
// and SSE2: a Pentium 4, an Athlon 64 or later. Windows XP also runs on
// processors without them (Pentium III, Athlon XP and older), where the
// first SSE2 instruction would fault.
//
// This part is built for the Pentium, the oldest processor Windows XP SP3
// runs on, with no SSE, MMX or P6 instruction: it runs before anything
// knows that more may be used. The module keeps no state: the factory asks
// on every call.
#pragma once

#include <stdint.h>

constexpr uint32_t kSseBit = 1u << 25;   // CPUID leaf 1, EDX
constexpr uint32_t kSse2Bit = 1u << 26;  // CPUID leaf 1, EDX

// Whether CPUID leaf 1's EDX feature bits name everything the plug-in uses.
bool HasNeededFeatures(uint32_t leaf1Edx);

// The same for the processor this runs on; false where CPUID has no leaf 1.
bool ProcessorSuffices();
