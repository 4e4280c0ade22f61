// Fuzz target: the texts the pages keep between frames. After every step of
// a random sequence (menu input, results with any float bits, both pages in
// both modes, and fields set directly, as tests and the bench set them), the
// calls of each page drawn with its kept texts must equal, byte for byte,
// those of the same page drawn from scratch on a copy of the state.
//
// Input: byte 0 chooses setup files, byte 1 personal bests; then steps.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "pages/Pages.h"
#include "run/TrainingState.h"
#include "FuzzState.h"
#include "support/FakePorts.h"
#include "support/Fixtures.h"
#include "support/RecordingGame.h"
#include "support/Records.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

float FloatAt(const uint8_t* p) {
    float value;
    std::memcpy(&value, p, 4);
    return value;
}

// Draws both pages with the kept texts and from scratch, and compares.
void Compare(TrainingState& state, PageTexts& texts) {
    static RecordingCalls kept, fresh;
    kept.keepLines = fresh.keepLines = false;
    kept.Clear();
    fresh.Clear();
    TrainingState copy = state;
    DrawMenuPage(state, texts, kept);
    DrawMenuPage(copy, fresh);
    Check(kept.made == fresh.made);
    Check(state.rowCount == copy.rowCount);
    kept.Clear();
    fresh.Clear();
    DrawResultsPage(state, texts, kept);
    DrawResultsPage(copy, fresh);
    Check(kept.made == fresh.made);
}

// Sets one field directly, within what the pages rely on.
void Poke(TrainingState& state, uint8_t what, const uint8_t* value) {
    RallyEntry& rally = state.rallies[value[0] % state.rallies.size()];
    StageEntry& stage = rally.stages[value[1] % rally.stages.size()];
    switch (what % 9) {
    case 0: stage.stageTime = FloatAt(value); break;
    case 1: stage.weatherUsed = static_cast<int8_t>(value[2]); break;
    case 2: rally.totalTime = FloatAt(value); break;
    case 3:
        if (!state.bestResults.empty()) state.bestResults[value[2] % state.bestResults.size()].stageTime = FloatAt(value);
        break;
    case 4:
        if (!state.bestResults.empty())
            state.bestResults[value[2] % state.bestResults.size()].stageId = rally.stages[value[3] % rally.stages.size()].stageId;
        break;
    case 5: {  // a setup file's name changed in place, or its length
        CarEntry& car = state.cars[value[0] % kCarSlots];
        if (car.setupFiles.empty()) break;
        std::string& name = car.setupFiles[value[1] % car.setupFiles.size()];
        if (value[3] & 1)
            name[value[2] % name.size()] = static_cast<char>('a' + value[3] % 26);
        else
            name.resize(1 + value[2] % 20, '_');
        break;
    }
    case 6: stage.title = state.rallies[value[2] % state.rallies.size()].stages[0].title; break;
    case 7: rally.country = state.rallies[value[2] % state.rallies.size()].country; break;
    case 8:
        state.carIndex = value[0] % kCarSlots;
        state.weather = value[1] % kWeatherCodes;
        state.tyre = value[2] % kTyreCodes;
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TrainingState state;
    BuildFuzzState(state, data[0], data[1]);
    auto texts = std::make_unique<PageTexts>();
    RecordingCalls sink;
    sink.keepLines = false;

    for (size_t at = 2; at < size;) {
        const uint8_t op = data[at++];
        switch (op % 4) {
        case 0: {  // input
            const uint8_t flags = at < size ? data[at++] : 0;
            const char key = (flags & 0x20) && at < size ? static_cast<char>(data[at++]) : 0;
            HandleMenuInput(state, sink, key, flags & 1, flags & 2, flags & 4, flags & 8, flags & 16);
            break;
        }
        case 1:  // a result
            if (size - at < 12) return 0;
            RecordStageResult(state, FloatAt(data + at), FloatAt(data + at + 4), FloatAt(data + at + 8));
            at += 12;
            break;
        case 2:  // a field set directly
            if (size - at < 5) return 0;
            Poke(state, data[at], data + at + 1);
            at += 5;
            break;
        case 3:  // the list drawn once, as the game would between modes
            DrawMenuPage(state, *texts, sink);
            break;
        }
        sink.Clear();
        Compare(state, *texts);
    }
    return 0;
}
