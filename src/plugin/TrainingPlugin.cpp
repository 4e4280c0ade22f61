#include "TrainingPlugin.h"

#include <new>

#include "pages/MenuPage.h"
#include "pages/ResultsPage.h"
#include "ports/GameCalls.h"
#include "win32/Adapters.h"

namespace {

// Hands the run's and the pages' calls on to the game's object. The pages
// are drawn with it as their very type (final), so that each call goes
// straight to the game's slot.
class GameForwarder final : public GameCalls {
public:
    explicit GameForwarder(GameInterface* game) : game_(game) {}
    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) override {
        game_->StartStage(stageId, carSlot, weather, tyre, path);
    }
    void DrawText(float x, float y, const char* text) override {
        game_->DrawText(x, y, text);
    }
    void DrawPanel(float a, float b, float c, float d) override {
        game_->DrawPanel(a, b, c, d);
    }
    void DrawHighlight(float x, float y, float width, float height) override {
        game_->DrawHighlight(x, y, width, height);
    }
    void SelectFont(int font) override {
        game_->SelectFont(font);
    }
    void SelectMenuColour(int colour) override {
        game_->SelectMenuColour(colour);
    }
    void SetTextColour(float red, float green, float blue, float alpha) override {
        game_->SetTextColour(red, green, blue, alpha);
    }

private:
    GameInterface* game_;
};

}  // namespace

TrainingPlugin::TrainingPlugin(GameInterface* game) : game(game) {
    Win32FolderSearch folders;
    Win32ResultsFile results;
    BuildTrainingState(*this, folders, results, SendDebugString);
}

PluginInterface* TrainingPlugin::Create(GameInterface* game) noexcept {
    void* storage = ::operator new(sizeof(TrainingPlugin), std::nothrow);
    if (!storage) return nullptr;
    try {
        return new (storage) TrainingPlugin(game);
    } catch (...) {
        // The members built so far are already released, in reverse order.
        ::operator delete(storage);
        return nullptr;
    }
}

void* TrainingPlugin::DeletingDestructor(unsigned flags) {
    this->~TrainingPlugin();
    if (flags & kFreeStorage) ::operator delete(static_cast<void*>(this));
    return this;
}

const char* TrainingPlugin::GetMenuTitle() { return kMenuTitle; }

void TrainingPlugin::DrawMenuPage() {
    GameForwarder calls(game);
    DrawMenuPageOn(*this, calls);
}

void TrainingPlugin::DrawResultsPage() {
    GameForwarder calls(game);
    DrawResultsPageOn(*this, calls);
}

void TrainingPlugin::HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                     bool select) {
    GameForwarder calls(game);
    ::HandleMenuInput(*this, calls, key, up, down, left, right, select);
}

void TrainingPlugin::RecordStageResult(float split1, float split2, float stageTime, int) {
    ::RecordStageResult(*this, split1, split2, stageTime);
}

void TrainingPlugin::OnHostEventA(int) {}
void TrainingPlugin::OnHostEventB(int, int, int) {}
void TrainingPlugin::OnHostEventC(int, int, int) {}
