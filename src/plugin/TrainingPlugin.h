// TrainingPlugin: the object the game gets from VNK_CreatePlugin. It holds
// the training run's state and answers the game's nine slots: two with the
// core's functions of their names (HandleMenuInput, RecordStageResult), the
// pages' with PrepareMenuView and PrepareResultsView and then their drawing,
// the rest by themselves; the game's object is borrowed for its whole life.
//
// Storage comes from this module's allocator and is released only through
// slot 0. Construction is all or nothing: when a list finds no storage, the
// factory releases what was built and gives null. Nothing here throws; the
// DLL is built without exceptions.
#pragma once

#include "GameInterface.h"
#include "PluginInterface.h"
#include "run/TrainingState.h"

class TrainingPlugin final : public PluginInterface {
public:
    // The fields with their start values; the lists empty.
    explicit TrainingPlugin(GameInterface* game) : game(game) {}
    ~TrainingPlugin() = default;

    // Builds one object, or gives null when there is no storage for it or
    // for one of its lists; nothing built stays allocated then.
    static PluginInterface* Create(GameInterface* game);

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

    // Open to the tests of the plug-in object, which drive it through its
    // slots and read back what they did; the game sees only the slots.
    TrainingState state;

private:
    GameInterface* game;
};
