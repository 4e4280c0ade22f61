#include "TrainingState.h"

void BuildTrainingState(TrainingState& state, FolderSearch& folders, ResultsSource& results,
                        DebugOut debugOut) {
    BuildRallyCatalogue(state.rallies);
    state.rowCount = static_cast<int>(state.rallies.size());  // input before the first frame wraps over the list
    ResetAllRallies(state);
    ScanCarSetups(state.cars, folders);
    LoadBestResults(state.bestResults, results, debugOut);
}
