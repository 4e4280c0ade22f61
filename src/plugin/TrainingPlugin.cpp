/*
 * Connects the game's slots to the core: input and results change the one TrainingState, and each
 * page slot turns it into a view before drawing. Create builds the object in raw storage, which is
 * why destroying it and releasing the storage are separate steps here. The game is asked to start
 * a stage only when the input function reports one.
 */
#include "TrainingPlugin.h"

#include <new>

#include "memory/Memory.h"
#include "pages/MenuPage.h"
#include "pages/ResultsPage.h"
#include "win32/Adapters.h"

PluginInterface* TrainingPlugin::Create(GameInterface* game) {
    void* storage = AllocateMemory(sizeof(TrainingPlugin));
    if (!storage) return nullptr;
    TrainingPlugin* plugin = new (storage) TrainingPlugin(game);
    Win32FolderSearch folders;
    Win32ResultsFile results;
    if (BuildTrainingState(plugin->state, folders, results, SendDebugString)) return plugin;
    // Called by hand because placement new made the object; it has to run while the storage still
    // exists.
    plugin->~TrainingPlugin();  // every list built so far, in reverse order
    ReleaseMemory(storage);
    return nullptr;
}

void* TrainingPlugin::DeletingDestructor(unsigned flags) {
    this->~TrainingPlugin();
    // With flags 0 the storage outlives the object, and the pointer returned is just its address.
    if (flags & kFreeStorage) ReleaseMemory(this);
    return this;
}

const char* TrainingPlugin::GetMenuTitle() { return kMenuTitle; }

// Two slots share their names with the core's functions, which a member's
// name hides: those are called as ::HandleMenuInput and ::RecordStageResult.
void TrainingPlugin::DrawMenuPage() {
    MenuView view;
    PrepareMenuView(state, view);
    DrawMenuView(state, view, *game);
}

void TrainingPlugin::DrawResultsPage() {
    ResultsView view;
    PrepareResultsView(state, view);
    DrawResultsView(view, *game);
}

void TrainingPlugin::HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                     bool select) {
    StageStart start;
    // start may be read only after a true result. Its path lives in this stack frame, so it lasts
    // until StartStage returns.
    if (!::HandleMenuInput(state, key, up, down, left, right, select, start)) return;
    game->StartStage(start.stageId, start.carSlot, start.weather, start.tyre, start.SetupPath());
}

void TrainingPlugin::RecordStageResult(float split1, float split2, float stageTime, int) {
    ::RecordStageResult(state, split1, split2, stageTime);
}

void TrainingPlugin::OnHostEventA(int) {}
void TrainingPlugin::OnHostEventB(int, int, int) {}
void TrainingPlugin::OnHostEventC(int, int, int) {}
