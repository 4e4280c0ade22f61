#include "TrainingPlugin.h"

#include <new>

#include "FloatState.h"
#include "memory/Memory.h"
#include "pages/MenuPage.h"
#include "pages/ResultsPage.h"
#include "ports/GameCalls.h"
#include "win32/Adapters.h"

namespace {

// Hands the training run's calls on to the game's object, each in the
// game's floating-point state.
class GameForwarder final : public GameCalls {
public:
    GameForwarder(GameInterface* game, const OwnFloatState& state) : game_(game), state_(state) {}
    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) override {
        InGame in(state_);
        game_->StartStage(stageId, carSlot, weather, tyre, path);
    }
    void DrawText(float x, float y, const char* text) override {
        InGame in(state_);
        game_->DrawText(x, y, text);
    }
    void DrawPanel(float a, float b, float c, float d) override {
        InGame in(state_);
        game_->DrawPanel(a, b, c, d);
    }
    void DrawHighlight(float x, float y, float width, float height) override {
        InGame in(state_);
        game_->DrawHighlight(x, y, width, height);
    }
    void SelectFont(int font) override {
        InGame in(state_);
        game_->SelectFont(font);
    }
    void SelectMenuColour(int colour) override {
        InGame in(state_);
        game_->SelectMenuColour(colour);
    }
    void SetTextColour(float red, float green, float blue, float alpha) override {
        InGame in(state_);
        game_->SetTextColour(red, green, blue, alpha);
    }

private:
    GameInterface* game_;
    const OwnFloatState& state_;
};

}  // namespace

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


// Each page is prepared in the plug-in's floating-point state and drawn in
// the game's: two switches a frame, where one around each call would cost
// two a call.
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
    GameForwarder calls(game, state);
    ::HandleMenuInput(*this, calls, key, up, down, left, right, select);
}

void TrainingPlugin::RecordStageResult(float split1, float split2, float stageTime, int) {
    OwnFloatState state;
    ::RecordStageResult(*this, split1, split2, stageTime);
}

void TrainingPlugin::OnHostEventA(int) {}
void TrainingPlugin::OnHostEventB(int, int, int) {}
void TrainingPlugin::OnHostEventC(int, int, int) {}
