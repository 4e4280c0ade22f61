/*
 * Keeps a rally's stages, total and cursor in step as results arrive. A result goes to the stage
 * under the cursor, marks it driven and then moves the cursor on to the next undriven stage, where
 * the next result is stored. Resetting clears the driven marks and puts the cursor back on the
 * first stage.
 */
#include "TrainingState.h"

const RallyEntry* EnteredRally(const TrainingState& state) {
    if (state.rallyIndex < 0 || state.rallyIndex >= state.rallies.Count())
        return nullptr;
    return &state.rallies[state.rallyIndex];
}

RallyEntry* EnteredRally(TrainingState& state) {
    return const_cast<RallyEntry*>(EnteredRally(static_cast<const TrainingState&>(state)));
}

bool IsComplete(const RallyEntry& rally) {
    for (const StageEntry& stage : rally.stages)
        if (!stage.driven) return false;
    return true;
}

void ResetAllRallies(TrainingState& state) {
    for (int i = 0; i < state.rallies.Count(); ++i) ResetRally(state, i);
    state.stageCursor = 0;  // also without any rally
}

// The index must be a valid position in rallies; it is not checked here.
void ResetRally(TrainingState& state, int index) {
    RallyEntry& rally = state.rallies[index];
    rally.totalTime = 0.0f;
    rally.retired = false;
    for (StageEntry& stage : rally.stages) {
        stage.split1 = 0.0f;
        stage.split2 = 0.0f;
        stage.stageTime = 0.0f;
        stage.driven = false;
        stage.weatherUsed = -1;
    }
    state.stageCursor = 0;
}

void StepStageCursor(TrainingState& state, bool backwards) {
    const RallyEntry* rally = EnteredRally(state);
    if (!rally || IsComplete(*rally)) return;
    const int count = rally->stages.Count();
    // One full circle at most, so a sole undriven stage is found again. With 4 stages, a forward
    // step from 3 gives 4, which wraps to 0; from -1 it gives 0.
    for (int moves = 0; moves < count; ++moves) {
        state.stageCursor += backwards ? -1 : 1;
        if (state.stageCursor < 0) state.stageCursor = count - 1;
        if (state.stageCursor >= count) state.stageCursor = 0;
        if (!rally->stages[state.stageCursor].driven) return;
    }
}

void RecordStageResult(TrainingState& state, float split1, float split2, float stageTime) {
    RallyEntry* entered = EnteredRally(state);
    if (!entered) return;
    RallyEntry& rally = *entered;
    if (state.stageCursor < 0 || state.stageCursor >= rally.stages.Count()) return;
    StageEntry& stage = rally.stages[state.stageCursor];
    stage.driven = true;
    // A zero time retires the rally until it is reset: 100 and 120 add up to 220, a zero then
    // makes the total 0, and a later 90 leaves it at 0.
    if (fbits::IsZero(fbits::Of(stageTime))) {
        rally.retired = true;
        rally.totalTime = 0.0f;
        stage.split1 = 0.0f;
        stage.split2 = 0.0f;
        stage.stageTime = 0.0f;
    } else {
        if (!rally.retired) fbits::Store(rally.totalTime, fbits::Add(fbits::Of(rally.totalTime), fbits::Of(stageTime)));
        stage.split1 = split1;
        stage.split2 = split2;
        stage.stageTime = stageTime;
    }
    // Saved before the step below can move the cursor to another stage.
    state.lastStage = state.stageCursor;
    StepStageCursor(state, false);
}
