// A training state as construction leaves it, built by the construction code
// itself on an empty folder without a results file, plus helpers to give it
// personal bests and results, and to draw its pages.
#pragma once

#include "FakePorts.h"
#include "Lists.h"
#include "RecordingGame.h"
#include "Records.h"
#include "pages/Pages.h"
#include "run/TrainingState.h"

inline TrainingState FreshState() {
    TrainingState state;
    FakeFolder folder;
    MemoryResultsFile results;
    results.exists = false;
    BuildTrainingState(state, folder, results, debuglog::Ignore);
    return state;
}

inline void AddBest(TrainingState& state, int stageId, float split1, float split2, float stageTime) {
    state.bestResults.Append(BestRecord(stageId, split1, split2, stageTime));
}

inline void Enter(TrainingState& state, int rally) { EnterRally(state, rally); }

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
