// A training state as construction leaves it, built by the construction code
// itself on an empty folder without a results file, plus helpers to give it
// personal bests and results, to draw its pages and to give it input.
#pragma once

#include "FakePorts.h"
#include "Lists.h"
#include "RecordingGame.h"
#include "Records.h"
#include "pages/MenuPage.h"
#include "pages/ResultsPage.h"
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

// The pages as the plug-in draws them: prepared, then drawn on `game`.
template <class Game>
void DrawMenuPage(TrainingState& state, Game& game) {
    MenuView view;
    PrepareMenuView(state, view);
    DrawMenuView(state, view, game);
}

template <class Game>
void DrawResultsPage(const TrainingState& state, Game& game) {
    ResultsView view;
    PrepareResultsView(state, view);
    DrawResultsView(view, game);
}

// Menu input as the plug-in handles it: a stage it starts goes to `game`.
template <class Game>
void HandleInput(TrainingState& state, Game& game, char key, bool up, bool down, bool left, bool right,
                 bool select) {
    StageStart start;
    if (HandleMenuInput(state, key, up, down, left, right, select, start))
        game.StartStage(start.stageId, start.carSlot, start.weather, start.tyre, start.SetupPath());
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
