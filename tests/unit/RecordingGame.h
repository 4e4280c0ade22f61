// Test doubles of the game: RecordingCalls records every GameCalls call as a
// line in the stand-in host's log form; FakeGame is a GameInterface that the
// plug-in object itself can be built with, recording the same way.
#pragma once

#include <string>
#include <vector>

#include "plugin/GameInterface.h"
#include "run/GameCalls.h"

using CallLog = std::vector<std::string>;

class RecordingCalls final : public GameCalls {
public:
    CallLog calls;
    std::string lastPath;  // the setup path of the last StartStage, "null" for none

    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* setupPath) override;
    void DrawText(float x, float y, const char* text) override;
    void DrawPanel(float a, float b, float c, float d) override;
    void DrawHighlight(float x, float y, float width, float height) override;
    void SelectFont(int font) override;
    void SelectMenuColour(int colour) override;
    void SetTextColour(float red, float green, float blue, float alpha) override;
};

// Counts calls and keeps the longest text drawn, allocating nothing itself.
class CountingCalls final : public GameCalls {
public:
    long calls = 0;
    size_t longestText = 0;

    void StartStage(int, int, int, int, const char*) override { ++calls; }
    void DrawText(float, float, const char* text) override;
    void DrawPanel(float, float, float, float) override { ++calls; }
    void DrawHighlight(float, float, float, float) override { ++calls; }
    void SelectFont(int) override { ++calls; }
    void SelectMenuColour(int) override { ++calls; }
    void SetTextColour(float, float, float, float) override { ++calls; }
};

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
