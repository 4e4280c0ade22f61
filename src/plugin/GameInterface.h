// GameInterface: the game's object, as the plug-in sees it. The game's table
// has at least 13 slots, called by position with the MSVC ABI; the plug-in
// calls slots 0, 2, 5, 6, 10, 11 and 12 only. The others are placeholders that
// keep the positions and are never called (their real signatures are the
// game's business). Texts and paths passed in are valid only during the call.
#pragma once

#include "PluginInterface.h"  // TOLLVANE_THISCALL

class GameInterface {
public:
    virtual void TOLLVANE_THISCALL StartStage(int stageId, int carSlot, int weather, int tyre,
                                              const char* setupPath) = 0;           // 0
    virtual void TOLLVANE_THISCALL NotUsed1() = 0;                                  // 1
    virtual void TOLLVANE_THISCALL DrawText(float x, float y, const char* text) = 0;  // 2
    virtual void TOLLVANE_THISCALL NotUsed3() = 0;                                  // 3
    virtual void TOLLVANE_THISCALL NotUsed4() = 0;                                  // 4
    virtual void TOLLVANE_THISCALL DrawPanel(float a, float b, float c, float d) = 0;  // 5
    virtual void TOLLVANE_THISCALL DrawHighlight(float x, float y, float width,
                                                 float height) = 0;                 // 6
    virtual void TOLLVANE_THISCALL NotUsed7() = 0;                                  // 7
    virtual void TOLLVANE_THISCALL NotUsed8() = 0;                                  // 8
    virtual void TOLLVANE_THISCALL NotUsed9() = 0;                                  // 9
    virtual void TOLLVANE_THISCALL SelectFont(int font) = 0;                        // 10
    virtual void TOLLVANE_THISCALL SelectMenuColour(int colour) = 0;                // 11
    virtual void TOLLVANE_THISCALL SetTextColour(float red, float green, float blue,
                                                 float alpha) = 0;                  // 12

protected:
    ~GameInterface() = default;
};
