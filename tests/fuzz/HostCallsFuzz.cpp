// Fuzz target: a sequence of the game's calls on one training run (menu
// input with any flags and keys, results with any float bits, both pages in
// both modes). After every call the run's invariants must hold, every text
// drawn must be terminated within the 256-character row text, and every
// StartStage must carry a catalogue stage, car 0-7, weather 0-2, tyre 0-6 and
// a path that names one of that car's listed setups, or null.
//
// Sequences the game never makes (a second result with no stage started in
// between) can take the run outside the totals' invariants by the very step
// rules; the exact totals are checked only while no stage of the rally has
// had two results since its reset, and the weaker rules always.
//
// Input: byte 0 chooses setup files, byte 1 personal bests; then calls, and
// personal-best times of any bits, which only the pages read.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "run/TrainingState.h"
#include "FuzzState.h"
#include "support/FakePorts.h"
#include "support/Fixtures.h"
#include "support/Records.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

class CheckingGame {
public:
    const TrainingState* state = nullptr;
    long calls = 0;

    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) {
        ++calls;
        Check(StageTitle(stageId) != nullptr);
        Check(carSlot >= 0 && carSlot < kCarSlots);
        Check(weather >= 0 && weather < kWeatherCodes);
        Check(tyre >= 0 && tyre < kTyreCodes);
        if (!path) return;
        Check(std::memchr(path, 0, kPathSize) != nullptr);
        bool listed = false;
        const Names& names = state->cars[carSlot].setupFiles;
        for (int i = 0; i < names.Count(); ++i) listed = listed || path == "SavedGames\\" + std::string(names[i]);
        Check(listed);
    }
    void DrawText(float, float, const char* text) {
        ++calls;
        Check(text != nullptr);
        Check(std::memchr(text, 0, 256) != nullptr);
    }
    void DrawPanel(float, float, float, float) { ++calls; }
    void DrawHighlight(float, float, float, float) { ++calls; }
    void SelectFont(int font) { ++calls, Check(font == 0 || font == 1); }
    void SelectMenuColour(int colour) { ++calls, Check(colour == 3 || colour == 4); }
    void SetTextColour(float, float, float, float) { ++calls; }
};

// Results per stage since its rally's reset, in arrival order.
struct Arrivals {
    std::vector<std::vector<std::pair<int, float>>> byRally;
};

void CheckRally(const RallyEntry& rally, const std::vector<std::pair<int, float>>& arrivals) {
    bool twice = false;
    for (size_t i = 0; i < arrivals.size(); ++i)
        for (size_t j = 0; j < i; ++j) twice = twice || arrivals[i].first == arrivals[j].first;
    bool dnfStage = false;
    for (const StageEntry& s : rally.stages) {
        Check(s.weatherUsed >= -1 && s.weatherUsed < kWeatherCodes);
        if (!s.driven) {
            Check(s.split1 == 0.0f && s.split2 == 0.0f && s.stageTime == 0.0f);
        } else if (s.stageTime == 0.0f) {
            Check(rally.retired);
            dnfStage = dnfStage || (s.split1 == 0.0f && s.split2 == 0.0f);
        }
    }
    if (rally.retired) Check(rally.totalTime == 0.0f);
    if (twice) return;
    if (rally.retired) {
        Check(dnfStage);
        return;
    }
    float sum = 0.0f;
    for (const auto& arrival : arrivals) sum += arrival.second;
    Check(std::memcmp(&sum, &rally.totalTime, sizeof sum) == 0 || (std::isnan(sum) && std::isnan(rally.totalTime)));
}

void CheckState(const TrainingState& state, const Arrivals& arrivals) {
    Check(state.carIndex >= 0 && state.carIndex < kCarSlots);
    Check(state.weather >= 0 && state.weather < kWeatherCodes);
    Check(state.tyre >= 0 && state.tyre < kTyreCodes);
    Check(state.mainCursor >= 0 && state.mainCursor < kRallyMenuRows);
    Check(state.rallyCursor >= 0 && state.rallyCursor < kRallyMenuRows);
    for (const CarEntry& car : state.cars)
        Check(car.setupChoice >= -1 && car.setupChoice < car.setupFiles.Count());
    for (int r = 0; r < state.rallies.Count(); ++r) CheckRally(state.rallies[r], arrivals.byRally[r]);
    if (!state.inRally) return;
    Check(state.rallyIndex >= 0 && state.rallyIndex < state.rallies.Count());
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    if (!IsComplete(rally)) {
        Check(state.stageCursor >= 0 && state.stageCursor < rally.stages.Count());
        Check(!rally.stages[state.stageCursor].driven);
    } else {
        Check(state.stageCursor == -1 || state.stageCursor == state.lastStage);
    }
}

float FloatAt(const uint8_t* p) {
    uint32_t bits;
    std::memcpy(&bits, p, 4);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    TrainingState state;
    BuildFuzzState(state, data[0], data[1]);
    CheckingGame game;
    game.state = &state;
    Arrivals arrivals;
    arrivals.byRally.resize(static_cast<size_t>(state.rallies.Count()));
    CheckState(state, arrivals);

    for (size_t at = 2; at < size;) {
        const uint8_t op = data[at++];
        switch (op % 6) {
        case 0:
        case 1: {  // input: flags, then a key when bit 5 is set
            const uint8_t flags = at < size ? data[at++] : 0;
            char key = 0;
            if (flags & 0x20) key = static_cast<char>(at < size ? data[at++] : 27);
            const bool wasIn = state.inRally;
            const int rally = state.rallyIndex;
            const int cursor = state.rallyCursor;
            HandleInput(state, game, key, flags & 1, flags & 2, flags & 4, flags & 8, flags & 16);
            const bool reset = wasIn && cursor == kResetRow && (flags & 0x13) == 0x10 && key != kEscape;
            if (reset) arrivals.byRally[rally].clear();
            break;
        }
        case 2: {  // a result with any float bits
            if (size - at < 12) return 0;
            const float split1 = FloatAt(data + at), split2 = FloatAt(data + at + 4),
                        stageTime = FloatAt(data + at + 8);
            at += 12;
            const bool lands = state.rallyIndex >= 0 && state.rallyIndex < state.rallies.Count() &&
                               state.stageCursor >= 0 &&
                               state.stageCursor < state.rallies[state.rallyIndex].stages.Count();
            if (lands)
                arrivals.byRally[state.rallyIndex].push_back(
                    {state.stageCursor, stageTime == 0.0f ? 0.0f : stageTime});
            RecordStageResult(state, split1, split2, stageTime);
            break;
        }
        case 3: DrawMenuPage(state, game); break;
        case 4: DrawResultsPage(state, game); break;
        case 5: {  // a personal best's times, any float bits, as a results file may hold them
            if (size - at < 13) return 0;
            if (!state.bestResults.Empty()) {
                BestResult& best = state.bestResults[data[at] % state.bestResults.Count()];
                best.split1 = FloatAt(data + at + 1);
                best.split2 = FloatAt(data + at + 5);
                best.stageTime = FloatAt(data + at + 9);
            }
            at += 13;
            break;
        }
        }
        CheckState(state, arrivals);
    }
    return 0;
}
