// PluginInterface: the slot table the game calls on the plug-in object.
//
// The game is built with Microsoft's compiler and calls these slots by
// position with the MSVC ABI (thiscall, callee pops). A g++ virtual destructor
// would take two vtable slots and shift every later slot, so slot 0 is declared
// as what MSVC puts there: the scalar deleting destructor, which takes one
// flags word (bit 0 = free the storage as well) and returns this.
// Nothing here may throw: an exception crossing into the game ends its process.
#pragma once

#define TOLLVANE_THISCALL __attribute__((thiscall))

class GameInterface;

class PluginInterface {
public:
    static constexpr unsigned kFreeStorage = 1;  // bit 0 of slot 0's flags

    virtual void* TOLLVANE_THISCALL DeletingDestructor(unsigned flags) = 0;                 // 0
    virtual const char* TOLLVANE_THISCALL GetMenuTitle() = 0;                               // 1
    virtual void TOLLVANE_THISCALL DrawMenuPage() = 0;                                      // 2
    virtual void TOLLVANE_THISCALL DrawResultsPage() = 0;                                   // 3
    virtual void TOLLVANE_THISCALL HandleMenuInput(char key, bool up, bool down, bool left,
                                                   bool right, bool select) = 0;            // 4
    virtual void TOLLVANE_THISCALL OnHostEventA(int a) = 0;                                 // 5
    virtual void TOLLVANE_THISCALL OnHostEventB(int a, int b, int c) = 0;                   // 6
    virtual void TOLLVANE_THISCALL RecordStageResult(float split1, float split2, float stageTime,
                                                     int ignored) = 0;                      // 7
    virtual void TOLLVANE_THISCALL OnHostEventC(int a, int b, int c) = 0;                   // 8

protected:
    // Not virtual: the game destroys the object through slot 0 only.
    ~PluginInterface() = default;
};
