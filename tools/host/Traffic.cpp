/*
 * Drives one plug-in object with a repeatable mix of random calls. RandomTraffic seeds the
 * generator, then each turn draws a number to pick the call and more for its arguments. The calls
 * themselves are not printed or kept; the totals are printed at the end.
 */
#include "Traffic.h"

#include <stdio.h>
#include <string.h>

#include "Calls.h"
#include "Game.h"
#include "Report.h"

namespace {

unsigned long long state = 1;

unsigned NextRandom() {
    // The arithmetic wraps modulo 2 to the 64th. The low bits of such a generator repeat soonest,
    // so the top 31 are returned.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(state >> 33);
}

float RandomTime() {
    static const unsigned kSpecial[] = {0x00000000u, 0x80000000u, 0x7FC00000u, 0xFFC00000u,
                                        0x7F800000u, 0xFF800000u, 0x7F7FFFFFu, 0x00000001u,
                                        0x4A83126Fu, 0x4A831270u, 0x7FA00001u};
    unsigned pick = NextRandom() % 8;
    float value;
    if (pick == 0) {
        unsigned bits = kSpecial[NextRandom() % (sizeof kSpecial / sizeof kSpecial[0])];
        memcpy(&value, &bits, 4);
    } else if (pick == 1) {
        // NextRandom gives 31 bits; the shifted second draw fills the top bit too, so negative
        // values and NaNs can come up.
        unsigned bits = NextRandom() ^ (NextRandom() << 16);
        memcpy(&value, &bits, 4);
    } else {
        // Six picks in eight come here, for times up to 599.999: a draw of 83456 gives 83.456, and
        // pick 2 negates it.
        value = static_cast<float>(NextRandom() % 600000) / 1000.0f;
        if (pick == 2) value = -value;
    }
    return value;
}

}  // namespace

void RandomTraffic(PluginInterface* plugin, unsigned long seed, long count) {
    state = seed;
    game::ResetStageStarts();
    report::SetQuiet(true);
    long calls[4] = {0, 0, 0, 0};
    for (long i = 0; i < count && !report::Failed(); ++i) {
        report::ClearLog();
        unsigned pick = NextRandom() % 16;
        // Of 16 picks, 9 are input, 3 menu, 2 results and 2 a result record.
        if (pick < 9) {
            unsigned flags = NextRandom();
            char key = (flags & 0x3F00) == 0 ? 27 : static_cast<char>(NextRandom());
            calls::Input(plugin, key, flags & 1, (flags >> 1) & 1, (flags >> 2) & 1, (flags >> 3) & 1,
                         (flags >> 4) & 1);
            ++calls[0];
        } else if (pick < 12) {
            calls::DrawMenu(plugin);
            ++calls[1];
        } else if (pick < 14) {
            calls::DrawResults(plugin);
            ++calls[2];
        } else {
            calls::Result(plugin, RandomTime(), RandomTime(), RandomTime(), static_cast<int>(NextRandom()));
            ++calls[3];
        }
    }
    report::SetQuiet(false);
    printf("  %ld calls: %ld input, %ld menu, %ld results, %ld result records; "
           "%ld stages started, %ld with a setup file\n",
           count, calls[0], calls[1], calls[2], calls[3], game::StageStarts(), game::StageStartsWithSetup());
}
