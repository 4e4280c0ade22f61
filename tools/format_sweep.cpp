// Checks FormatTime against the exact formulation for every float whose
// text is defined (magnitudes below 2^32 milliseconds), of both signs, in
// both modes, and prints how many it checked and how many differed.
//   format_sweep.exe [threads]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "testsupport/TimeReference.h"
#include "text/FormatTime.h"

namespace {

// One worker's counts. firstBits includes the sign bit and means something only when differed is
// above zero.
struct Tally {
    uint64_t checked = 0;
    uint64_t differed = 0;
    uint32_t firstBits = 0;
};

// Walks the patterns from `from` up to but not including `to`. Consecutive patterns of positive
// floats are neighbouring values in rising order, so none is skipped; setting the top bit gives
// the negative twin.
void Sweep(uint32_t from, uint32_t to, Tally& tally) {
    char expected[32];
    char actual[kTimeTextSize];
    for (uint32_t bits = from; bits < to; ++bits) {
        for (uint32_t sign : {0u, 0x80000000u}) {
            float value;
            const uint32_t signedBits = bits | sign;
            std::memcpy(&value, &signedBits, sizeof value);
            for (bool showSign : {false, true}) {
                if (!reference::Text(expected, value, showSign)) continue;
                FormatTime(actual, value, showSign);
                ++tally.checked;
                // The post-increment runs only on a mismatch and gives 0 once, so later mismatches
                // leave firstBits alone.
                if (std::strcmp(expected, actual) != 0 && tally.differed++ == 0) tally.firstBits = signedBits;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    if (threads == 0) threads = 1;
    float limitValue = 4294967.0f;  // the largest float with a defined text
    uint32_t limit;
    std::memcpy(&limit, &limitValue, sizeof limit);
    const uint32_t end = limit + 1;
    // Sized before any worker starts and never resized, because each worker holds a reference to
    // its own element.
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        // Each range starts where the one before ends: with end - 1 = 10 and 3 threads they are
        // 1-3, 4-6 and 7-10. The product needs 64 bits, since end - 1 is over 1.2 billion.
        const uint32_t from = static_cast<uint32_t>(1 + static_cast<uint64_t>(end - 1) * t / threads);
        const uint32_t to = static_cast<uint32_t>(1 + static_cast<uint64_t>(end - 1) * (t + 1) / threads);
        workers.emplace_back(Sweep, from, to, std::ref(tallies[t]));
    }
    Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.checked += tallies[t].checked;
        // Ranges are joined in rising order, so the lowest one that differed supplies the pattern.
        // The test must come before the addition below.
        if (tallies[t].differed && !total.differed) total.firstBits = tallies[t].firstBits;
        total.differed += tallies[t].differed;
    }
    std::printf("checked %llu texts (%u floats of each sign, both modes), %llu differed\n",
                static_cast<unsigned long long>(total.checked), end - 1,
                static_cast<unsigned long long>(total.differed));
    if (total.differed) std::printf("first difference at bits 0x%08X\n", total.firstBits);
    return total.differed ? 1 : 0;
}
