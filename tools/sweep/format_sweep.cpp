// Checks FormatTime for every one of the 2^32 float bit patterns, in both
// modes: against the exact integer formulation where the text is defined
// (non-zero magnitudes below 2^32 milliseconds), and against the previous
// formulation of the time text everywhere else (zero, NaN, infinities,
// 2^32 ms and above). Prints both counts and how many texts differed.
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
    uint64_t exact = 0;     // compared with the exact formulation
    uint64_t previous = 0;  // compared with the previous formulation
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
            if (reference::Text(expected, value, showSign)) {
                ++tally.exact;
            } else {
                reference::Previous(expected, value, showSign);
                ++tally.previous;
            }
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
        total.exact += tallies[t].exact;
        total.previous += tallies[t].previous;
        if (tallies[t].differed && !total.differed) total.firstBits = tallies[t].firstBits;
        total.differed += tallies[t].differed;
    }
    std::printf("checked %llu texts (all 2^32 bit patterns, both modes): %llu against the exact formulation, "
                "%llu against the previous one; %llu differed\n",
                static_cast<unsigned long long>(total.exact + total.previous),
                static_cast<unsigned long long>(total.exact), static_cast<unsigned long long>(total.previous),
                static_cast<unsigned long long>(total.differed));
    if (total.differed) std::printf("first difference at bits 0x%08X\n", total.firstBits);
    return total.differed ? 1 : 0;
}
