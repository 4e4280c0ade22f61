// TrainingPlugin: the object the game gets from VNK_CreatePlugin. It carries
// the training run's state and answers the game's nine slots; the game's
// object is borrowed for its whole life.
//
// Storage comes from this module's allocator and is released only through
// slot 0. Construction throws std::bad_alloc when a list cannot grow; the
// factory turns that into a null result, so nothing ever throws into the game.
#pragma once

#include "GameInterface.h"
#include "PluginInterface.h"
#include "run/TrainingState.h"

class TrainingPlugin final : public PluginInterface, public TrainingState {
public:
    explicit TrainingPlugin(GameInterface* game);
    ~TrainingPlugin() = default;

    // Builds one object, or gives null when there is no storage for it or
    // for one of its lists; nothing built stays allocated then.
    static PluginInterface* Create(GameInterface* game) noexcept;

    void* TOLLVANE_THISCALL DeletingDestructor(unsigned flags) override;
    const char* TOLLVANE_THISCALL GetMenuTitle() override;
    void TOLLVANE_THISCALL DrawMenuPage() override;
    void TOLLVANE_THISCALL DrawResultsPage() override;
    void TOLLVANE_THISCALL HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                           bool select) override;
    void TOLLVANE_THISCALL OnHostEventA(int a) override;
    void TOLLVANE_THISCALL OnHostEventB(int a, int b, int c) override;
    void TOLLVANE_THISCALL RecordStageResult(float split1, float split2, float stageTime,
                                             int ignored) override;
    void TOLLVANE_THISCALL OnHostEventC(int a, int b, int c) override;

private:
    GameInterface* game;
};
