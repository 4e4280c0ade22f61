// A training state as construction leaves it, without touching any file,
// plus helpers to give it personal bests and results, and to draw its pages.
#pragma once

#include <cstring>

#include "RecordingGame.h"
#include "run/TrainingState.h"
#include "ui/Pages.h"

inline TrainingState FreshState() {
    TrainingState state;
    BuildRallyCatalogue(state.rallies);
    state.rowCount = static_cast<int>(state.rallies.size());
    ResetAllRallies(state);
    for (int slot = 0; slot < kCarSlots; ++slot) state.cars[slot].title = CarTitle(slot);
    return state;
}

inline void AddBest(TrainingState& state, int stageId, float split1, float split2, float stageTime) {
    BestResult record;
    std::memset(&record, 0, sizeof record);
    record.stageId = stageId;
    record.split1 = split1;
    record.split2 = split2;
    record.stageTime = stageTime;
    state.bestResults.push_back(record);
}

// Enters the rally as a select in the list does.
inline void Enter(TrainingState& state, int rally) {
    state.inRally = true;
    state.rallyIndex = rally;
    state.rallyCursor = 0;
    state.stageCursor = -1;
    StepStageCursor(state, false);
}

inline CallLog MenuFrame(TrainingState& state) {
    RecordingCalls calls;
    DrawMenuPage(state, calls);
    return calls.calls;
}

inline CallLog ResultsFrame(const TrainingState& state) {
    RecordingCalls calls;
    DrawResultsPage(state, calls);
    return calls.calls;
}
