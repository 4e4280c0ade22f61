#include "TrainingState.h"

bool BuildTrainingState(TrainingState& state, FolderSearch& folders, ResultsSource& results,
                        DebugOut debugOut) {
    if (!BuildRallyCatalogue(state.rallies)) return false;
    state.rowCount = state.rallies.Count();  // input before the first frame wraps over the list
    ResetAllRallies(state);
    if (!ScanCarSetups(state.cars, folders)) return false;
    return LoadBestResults(state.bestResults, results, kResultsPath, debugOut) != Loaded::kNoMemory;
}
