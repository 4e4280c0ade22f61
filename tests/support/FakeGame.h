// FakeGame: a game object with the game's own ABI (Windows builds only), that
// the plug-in object can be built with; it records through RecordingCalls
// and counts calls on the slots the plug-in must never use.
#pragma once

#include "RecordingGame.h"
#include "plugin/GameInterface.h"

class FakeGame final : public GameInterface {
public:
    RecordingCalls record;
    int unusedSlotCalls = 0;

    void TOLLVANE_THISCALL StartStage(int stageId, int carSlot, int weather, int tyre,
                                      const char* setupPath) override {
        record.StartStage(stageId, carSlot, weather, tyre, setupPath);
    }
    void TOLLVANE_THISCALL DrawText(float x, float y, const char* text) override {
        record.DrawText(x, y, text);
    }
    void TOLLVANE_THISCALL DrawPanel(float a, float b, float c, float d) override {
        record.DrawPanel(a, b, c, d);
    }
    void TOLLVANE_THISCALL DrawHighlight(float x, float y, float w, float h) override {
        record.DrawHighlight(x, y, w, h);
    }
    void TOLLVANE_THISCALL SelectFont(int font) override { record.SelectFont(font); }
    void TOLLVANE_THISCALL SelectMenuColour(int colour) override { record.SelectMenuColour(colour); }
    void TOLLVANE_THISCALL SetTextColour(float r, float g, float b, float a) override {
        record.SetTextColour(r, g, b, a);
    }
    void TOLLVANE_THISCALL NotUsed1() override { ++unusedSlotCalls; }
    void TOLLVANE_THISCALL NotUsed3() override { ++unusedSlotCalls; }
    void TOLLVANE_THISCALL NotUsed4() override { ++unusedSlotCalls; }
    void TOLLVANE_THISCALL NotUsed7() override { ++unusedSlotCalls; }
    void TOLLVANE_THISCALL NotUsed8() override { ++unusedSlotCalls; }
    void TOLLVANE_THISCALL NotUsed9() override { ++unusedSlotCalls; }
};
