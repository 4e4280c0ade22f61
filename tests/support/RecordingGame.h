// Test doubles of the game's calls. RecordingCalls keeps every GameCalls call
// twice: as a line of the call log (the stand-in host's form, CallLog.h)
// and as a record that compares bit for bit. CountingCalls counts and measures texts without
// allocating, for the frame path's own checks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ports/GameCalls.h"

using CallLog = std::vector<std::string>;

struct GameCall {
    enum Kind { kStartStage, kText, kPanel, kHighlight, kFont, kMenuColour, kTextColour } kind;
    float f[4];    // positions, sizes or colour channels
    int i[4];      // stage, car, weather, tyre; or the selector
    std::string text;  // drawn text or setup path
    bool null;     // the text or path was null
};

// The same call with the same arguments, floats compared bit for bit.
bool operator==(const GameCall& a, const GameCall& b);

class RecordingCalls final : public GameCalls {
public:
    CallLog calls;
    std::vector<GameCall> made;
    bool keepLines = true;  // false: records `made` only (for fuzzers: formatting is slow)

    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* setupPath) override;
    void DrawText(float x, float y, const char* text) override;
    void DrawPanel(float a, float b, float c, float d) override;
    void DrawHighlight(float x, float y, float width, float height) override;
    void SelectFont(int font) override;
    void SelectMenuColour(int colour) override;
    void SetTextColour(float red, float green, float blue, float alpha) override;

    void Clear() {
        calls.clear();
        made.clear();
    }

private:
    // Records `call`, and its log line as `format(line, size)` writes it
    // unless no lines are kept.
    template <typename Format>
    void Add(GameCall call, Format format);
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
