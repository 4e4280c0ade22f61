// Checks FormatTime for every one of the 2^32 float bit patterns, in both
// modes, against the exact integer formulation of tests/support, which
// derives every text from the float's bits: texts with fields (non-zero
// magnitudes below 2^32 milliseconds) and the fixed texts (zero, NaN,
// infinities, 2^32 ms and above). Prints both counts and how many differed.
//   format_sweep.exe [threads]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "support/TimeReference.h"
#include "text/FormatTime.h"

namespace {

struct Tally {
    uint64_t fields = 0;  // texts with minutes, seconds and milliseconds
    uint64_t fixed = 0;   // the zero texts and "**:**.***"
    uint64_t differed = 0;
    uint32_t firstBits = 0;
};

void Sweep(uint64_t from, uint64_t to, Tally& tally) {
    char expected[32];
    char actual[kTimeTextSize];
    for (uint64_t wide = from; wide < to; ++wide) {
        const uint32_t bits = static_cast<uint32_t>(wide);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        for (bool showSign : {false, true}) {
            if (reference::Text(expected, value, showSign) == reference::kFields)
                ++tally.fields;
            else
                ++tally.fixed;
            FormatTime(actual, value, showSign);
            if (std::strcmp(expected, actual) != 0 && tally.differed++ == 0) tally.firstBits = bits;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    if (threads == 0) threads = 1;
    const uint64_t end = 1ull << 32;
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(Sweep, end * t / threads, end * (t + 1) / threads, std::ref(tallies[t]));
    Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.fields += tallies[t].fields;
        total.fixed += tallies[t].fixed;
        if (tallies[t].differed && !total.differed) total.firstBits = tallies[t].firstBits;
        total.differed += tallies[t].differed;
    }
    std::printf("checked %llu texts (all 2^32 bit patterns, both modes) against the exact formulation: "
                "%llu with fields, %llu fixed texts; %llu differed\n",
                static_cast<unsigned long long>(total.fields + total.fixed),
                static_cast<unsigned long long>(total.fields), static_cast<unsigned long long>(total.fixed),
                static_cast<unsigned long long>(total.differed));
    if (total.differed) std::printf("first difference at bits 0x%08X\n", total.firstBits);
    return total.differed ? 1 : 0;
}
