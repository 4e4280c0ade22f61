#include "TrainingState.h"

namespace {

// value + step, wrapped into [low, high].
int Wrap(int value, int step, int low, int high) {
    value += step;
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

// The highlight, one row up or down. Not Wrap: up wraps only below the first
// row and down only at or past the last, so a cursor left two or more rows
// past the last (the rows it was drawn over are fewer now) steps up one row
// at a time, where Wrap would send it to the first row.
void MoveHighlight(int& cursor, bool up, int rowCount) {
    if (up) {
        if (--cursor < 0) cursor = rowCount - 1;
    } else {
        if (++cursor >= rowCount) cursor = 0;
    }
}

void StartNextStage(TrainingState& state, RallyEntry& rally, StageStart& start) {
    StageEntry& stage = rally.stages[state.stageCursor];
    stage.weatherUsed = state.weather;
    start.stageId = stage.stageId;
    start.carSlot = state.carIndex;
    start.weather = state.weather;
    start.tyre = state.tyre;
    start.withSetup = SetupPath(state.cars[state.carIndex], start.path) != nullptr;
}

// True when it starts a stage.
bool Select(TrainingState& state, StageStart& start) {
    RallyEntry& rally = state.rallies[state.rallyIndex];
    switch (state.rallyCursor) {
    case kContinueRow:
        if (IsComplete(rally)) {
            state.inRally = false;
            return false;
        }
        StartNextStage(state, rally, start);
        return true;
    case kResetRow: ResetRally(state, state.rallyIndex); return false;
    case kLeaveRow: state.inRally = false; return false;
    default: return false;
    }
}

void Change(TrainingState& state, int step) {
    CarEntry& car = state.cars[state.carIndex];
    switch (state.rallyCursor) {
    case kContinueRow: StepStageCursor(state, step < 0); break;
    case kCarRow: state.carIndex = Wrap(state.carIndex, step, 0, kCarSlots - 1); break;
    case kWeatherRow: state.weather = Wrap(state.weather, step, 0, kWeatherCodes - 1); break;
    case kTyreRow: state.tyre = Wrap(state.tyre, step, 0, kTyreCodes - 1); break;
    case kSetupRow:
        car.setupChoice =
            Wrap(car.setupChoice, step, -1, car.setupFiles.Count() - 1);
        break;
    default: break;
    }
}

}  // namespace

void EnterRally(TrainingState& state, int index) {
    state.inRally = true;
    state.rallyIndex = index;
    state.stageCursor = -1;
    state.rallyCursor = 0;
    StepStageCursor(state, false);
}

bool HandleMenuInput(TrainingState& state, char key, bool up, bool down, bool left, bool right,
                     bool select, StageStart& start) {
    if (!state.inRally) {
        // Each input present acts, in this order.
        if (up) MoveHighlight(state.mainCursor, true, state.rowCount);
        if (down) MoveHighlight(state.mainCursor, false, state.rowCount);
        if (select && state.mainCursor >= 0 &&
            state.mainCursor < state.rallies.Count())
            EnterRally(state, state.mainCursor);
        return false;
    }
    // In the rally menu only the first input present acts.
    if (key == kEscape)
        state.inRally = false;
    else if (up)
        MoveHighlight(state.rallyCursor, true, state.rowCount);
    else if (down)
        MoveHighlight(state.rallyCursor, false, state.rowCount);
    else if (select)
        return Select(state, start);
    else if (left)
        Change(state, -1);
    else if (right)
        Change(state, +1);
    return false;
}
