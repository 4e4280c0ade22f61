// The game's two interfaces, declared as the game declares them, so that
// clang (for the MSVC ABI) makes exactly the calls the game makes: slot 0 of
// the plug-in is an ordinary virtual destructor, destroyed with delete.
// The game object has 16 slots, so that a call past slot 12 is caught too.
#pragma once

#include <stddef.h>

class GameInterface {
public:
    virtual void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) = 0;
    virtual void Slot1() = 0;
    virtual void DrawText(float x, float y, const char* text) = 0;
    virtual void Slot3() = 0;
    virtual void Slot4() = 0;
    virtual void DrawPanel(float a, float b, float c, float d) = 0;
    virtual void DrawHighlight(float x, float y, float width, float height) = 0;
    virtual void Slot7() = 0;
    virtual void Slot8() = 0;
    virtual void Slot9() = 0;
    virtual void SelectFont(int font) = 0;
    virtual void SelectMenuColour(int colour) = 0;
    virtual void SetTextColour(float red, float green, float blue, float alpha) = 0;
    virtual void Slot13() = 0;
    virtual void Slot14() = 0;
    virtual void Slot15() = 0;
};

class PluginInterface {
public:
    virtual ~PluginInterface() {}
    virtual const char* GetMenuTitle() = 0;
    virtual void DrawMenuPage() = 0;
    virtual void DrawResultsPage() = 0;
    virtual void HandleMenuInput(char key, bool up, bool down, bool left, bool right,
                                 bool select) = 0;
    virtual void OnHostEventA(int a) = 0;
    virtual void OnHostEventB(int a, int b, int c) = 0;
    virtual void RecordStageResult(float split1, float split2, float stageTime, int extra) = 0;
    virtual void OnHostEventC(int a, int b, int c) = 0;
};

typedef PluginInterface*(__cdecl* CreatePluginFunction)(GameInterface* game);

// Placement new, without the C++ library: the C runtime start-up of this
// program runs no constructors of static objects, so game objects are built
// where they are needed.
inline void* operator new(size_t, void* where) noexcept { return where; }
