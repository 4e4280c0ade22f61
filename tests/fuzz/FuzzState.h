// The training run the game-call fuzzers start from, built by the
// construction code itself: byte `setups` chooses which of eight setup files
// the folder holds (bit i, file i), byte `bests` which of eight personal bests
// the results file holds (one of them for a stage in no rally).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "run/TrainingState.h"
#include "support/FakePorts.h"
#include "support/Records.h"

inline void BuildFuzzState(TrainingState& state, uint8_t setups, uint8_t bests) {
    static const char* const kSetupNames[] = {"0_gravel.lsp", "0_tarmac.wet.lsp", "0_.lsp",        "0.lsp",
                                              "1_.lsp",       "3setup.lsp",       "12_twelve.lsp", "5_x.old_y.lsp"};
    static const int kIds[] = {10, 11, 20, 71, 31, 36, 51, 99};
    FakeFolder folder;
    for (int i = 0; i < 8; ++i)
        if (setups & (1u << i)) folder.entries.push_back(kSetupNames[i]);
    MemoryResultsFile file;
    file.keepLog = false;
    file.bytes = HeaderBytes();
    for (int i = 0; i < 8; ++i)
        if (bests & (1u << i))
            file.bytes += RecordBytes(kIds[i], 30.5f + static_cast<float>(i), 61.0f, 95.25f - 2.0f * static_cast<float>(i));
    if (!BuildTrainingState(state, folder, file, debuglog::Ignore)) std::abort();
}
