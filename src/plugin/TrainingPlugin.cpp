#include "TrainingPlugin.h"

#include <new>

#include "FloatState.h"
#include "memory/Memory.h"
#include "pages/MenuPage.h"
#include "pages/ResultsPage.h"
#include "win32/Adapters.h"

PluginInterface* TrainingPlugin::Create(GameInterface* game) {
    OwnFloatState state;
    void* storage = AllocateMemory(sizeof(TrainingPlugin));
    if (!storage) return nullptr;
    TrainingPlugin* plugin = new (storage) TrainingPlugin(game);
    Win32FolderSearch folders;
    Win32ResultsFile results;
    if (BuildTrainingState(*plugin, folders, results, SendDebugString)) return plugin;
    plugin->~TrainingPlugin();  // every list built so far, in reverse order
    ReleaseMemory(storage);
    return nullptr;
}

void* TrainingPlugin::DeletingDestructor(unsigned flags) {
    this->~TrainingPlugin();
    if (flags & kFreeStorage) ReleaseMemory(this);
    return this;
}

const char* TrainingPlugin::GetMenuTitle() { return kMenuTitle; }

// Each slot that calls the game computes in the plug-in's floating-point
// state, then calls in the game's (FloatState.h).
void TrainingPlugin::DrawMenuPage() {
    OwnFloatState state;
    MenuView view;
    PrepareMenuView(*this, view);
    state.GiveBack();
    DrawMenuView(*this, view, *game);
}

void TrainingPlugin::DrawResultsPage() {
    OwnFloatState state;
    ResultsView view;
    PrepareResultsView(*this, view);
    state.GiveBack();
    DrawResultsView(view, *game);
}

void TrainingPlugin::HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                     bool select) {
    OwnFloatState state;
    StageStart start;
    if (!::HandleMenuInput(*this, key, up, down, left, right, select, start)) return;
    state.GiveBack();
    game->StartStage(start.stageId, start.carSlot, start.weather, start.tyre, start.SetupPath());
}

void TrainingPlugin::RecordStageResult(float split1, float split2, float stageTime, int) {
    OwnFloatState state;
    ::RecordStageResult(*this, split1, split2, stageTime);
}

void TrainingPlugin::OnHostEventA(int) {}
void TrainingPlugin::OnHostEventB(int, int, int) {}
void TrainingPlugin::OnHostEventC(int, int, int) {}
