// TrainingState: everything a training run keeps, in plain fields, and the
// operations that move it on. The plug-in object carries one; nothing here
// knows the game's own types.
//
// Invariants between calls from the game: an undriven stage has all times 0;
// a rally not retired has the sum of its driven stage times as total, and a
// retired one a total of 0; while a rally is entered and has an undriven
// stage, stageCursor names one of its undriven stages.
#pragma once

#include "bits/FloatBits.h"
#include "catalogue/CarSetups.h"
#include "catalogue/Catalogue.h"
#include "ports/DebugSink.h"
#include "results/BestResults.h"

class FolderSearch;
class ResultsSource;

struct TrainingState {
    List<BestResult> bestResults;
    List<RallyEntry> rallies;
    int mainCursor = 0;
    int rallyCursor = 0;
    int rowCount = 0;     // rows of the list drawn last; set to the rally count at construction
    bool inRally = false;
    int rallyIndex = -1;  // -1: no rally entered yet
    int stageCursor = 0;  // -1: none
    int carIndex = 0;
    int weather = 0;
    int tyre = 3;
    int lastStage = -1;   // -1: no result recorded yet
    CarEntry cars[kCarSlots];
};

// The rows of the rally menu, in their order on the page; input and page both
// go by these names.
enum RallyMenuRow : int {
    kContinueRow,  // "Continue: ..." or "Finish"
    kCarRow,
    kWeatherRow,
    kTyreRow,
    kSetupRow,
    kResetRow,
    kLeaveRow,
    kRallyMenuRows
};
constexpr char kEscape = 27;

// Construction's steps after the fields have their start values: the rally
// catalogue, the reset of every rally, the setup scan and the personal bests,
// in this order. False when a list found no storage: what was built stays for
// the state's destruction to release, and whatever was opened is closed.
bool BuildTrainingState(TrainingState& state, FolderSearch& folders, ResultsSource& results,
                        DebugOut debugOut);

void ResetAllRallies(TrainingState& state);
void ResetRally(TrainingState& state, int index);
void StepStageCursor(TrainingState& state, bool backwards);

// Stores a result on the stage under the cursor. A result that arrives while
// the cursor names no stage of the entered rally is ignored.
void RecordStageResult(TrainingState& state, float split1, float split2, float stageTime);

// Shows the rally menu of the rally at `index` (a position in rallies), with
// the stage cursor on its first undriven stage.
void EnterRally(TrainingState& state, int index);

// A stage for the game to start, with the choices it is driven with.
struct StageStart {
    int stageId;
    int carSlot;
    int weather;
    int tyre;
    bool withSetup;        // false: the game's default setup
    char path[kPathSize];  // with a setup, "SavedGames\<name>"
    const char* SetupPath() const { return withSetup ? path : nullptr; }
};

// The player's input on the menu page: moves the highlights, enters and
// leaves rallies, changes the choices and resets times. True when it also
// starts a stage: the stage is marked with the weather it is started in, and
// `start` says what the game is to start.
bool HandleMenuInput(TrainingState& state, char key, bool up, bool down, bool left, bool right,
                     bool select, StageStart& start);

// The rally at rallyIndex, or null when it names none.
const RallyEntry* EnteredRally(const TrainingState& state);
RallyEntry* EnteredRally(TrainingState& state);
bool IsComplete(const RallyEntry& rally);  // every stage driven; true without stages

// A driven stage without a stage time: it was not finished.
inline bool DidNotFinish(const StageEntry& stage) { return stage.driven && fbits::IsZero(fbits::Of(stage.stageTime)); }
