// Checks every operation of bits/FloatBits.h, built from its shipped source
// natively, against this machine's own floating-point arithmetic in its
// default state, and each difference's text (text/FormatTime.h) against
// that of the float it rounds to (tests/support/FloatCheck.h): the special
// classes of operands, then PAIRS pseudo-random ones on every core. Prints
// how many results were compared, how many differed and the first few
// differences, each with its operands and both results.
//   unit_sweep [PAIRS [THREADS]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "support/FloatCheck.h"

int main(int argc, char** argv) {
    const uint64_t pairs = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000ull;
    unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::thread::hardware_concurrency();
    if (threads == 0) threads = 1;
    std::vector<floatcheck::Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] { tallies[t] = floatcheck::Check(pairs / threads, 0x5EED0000u + t, t == 0); });
    floatcheck::Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.compared += tallies[t].compared;
        total.differed += tallies[t].differed;
        for (const std::string& line : tallies[t].first)
            if (total.first.size() < floatcheck::kShown) total.first.push_back(line);
    }
    std::printf("checked %llu results of the float and double operations (the special operands, %llu "
                "pseudo-random pairs) against the hardware: %llu differed\n",
                static_cast<unsigned long long>(total.compared),
                static_cast<unsigned long long>(pairs / threads * threads),
                static_cast<unsigned long long>(total.differed));
    for (const std::string& line : total.first) std::printf("%s\n", line.c_str());
    if (total.differed > total.first.size())
        std::printf("(%llu more)\n", static_cast<unsigned long long>(total.differed - total.first.size()));
    return total.differed ? 1 : 0;
}
