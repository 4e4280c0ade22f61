// Checks FormatTime for every one of the 2^32 float bit patterns, in both
// modes, against the exact integer formulation of tests/support, which
// derives every text from the float's bits: texts with fields (non-zero
// magnitudes below 2^32 milliseconds) and the fixed texts (zero, NaN,
// infinities, 2^32 ms and above). Prints both counts, how many differed and
// the first few differences, each with both texts.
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

constexpr int kShown = 5;  // differences printed, the first in bit order

struct Difference {
    uint32_t bits;
    bool showSign;
    char expected[32];
    char actual[kMinTimeBuffer];
};

struct Tally {
    uint64_t fields = 0;  // texts with minutes, seconds and milliseconds
    uint64_t fixed = 0;   // the zero texts and "**:**.***"
    uint64_t differed = 0;
    Difference first[kShown];
};

void Sweep(uint64_t from, uint64_t to, Tally& tally) {
    char expected[32];
    char actual[kMinTimeBuffer];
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
            if (std::strcmp(expected, actual) == 0) continue;
            if (tally.differed < kShown) {
                Difference& d = tally.first[tally.differed];
                d.bits = bits;
                d.showSign = showSign;
                std::memcpy(d.expected, expected, sizeof expected);
                std::memcpy(d.actual, actual, sizeof actual);
            }
            ++tally.differed;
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
    int shown = 0;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.fields += tallies[t].fields;
        total.fixed += tallies[t].fixed;
        total.differed += tallies[t].differed;
        // The threads sweep consecutive ranges: their first differences, in
        // thread order, are the first in bit order.
        for (uint64_t i = 0; i < tallies[t].differed && i < kShown && shown < kShown; ++i)
            total.first[shown++] = tallies[t].first[i];
    }
    std::printf("checked %llu texts (all 2^32 bit patterns, both modes) against the exact formulation: "
                "%llu with fields, %llu fixed texts; %llu differed\n",
                static_cast<unsigned long long>(total.fields + total.fixed),
                static_cast<unsigned long long>(total.fields), static_cast<unsigned long long>(total.fixed),
                static_cast<unsigned long long>(total.differed));
    for (int i = 0; i < shown; ++i) {
        const Difference& d = total.first[i];
        std::printf("bits 0x%08X, %s mode: expected \"%s\", got \"%s\"\n", d.bits,
                    d.showSign ? "difference" : "plain", d.expected, d.actual);
    }
    if (total.differed > static_cast<uint64_t>(shown))
        std::printf("(%llu more)\n", static_cast<unsigned long long>(total.differed - shown));
    return total.differed ? 1 : 0;
}
