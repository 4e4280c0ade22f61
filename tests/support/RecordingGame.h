// Test doubles of the game: plain classes with the game's calls, which the
// pages' Draw templates draw on as they draw on the game's own object.
// RecordingCalls keeps every call twice: as a line of the call log (the
// stand-in host's form, CallLog.h) and as a record that compares bit for
// bit. CountingCalls counts and measures texts without allocating, for the
// frame path's own checks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>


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

class RecordingCalls {
public:
    CallLog calls;
    std::vector<GameCall> made;
    bool keepLines = true;  // false: records `made` only (for fuzzers: formatting is slow)

    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* setupPath);
    void DrawText(float x, float y, const char* text);
    void DrawPanel(float a, float b, float c, float d);
    void DrawHighlight(float x, float y, float width, float height);
    void SelectFont(int font);
    void SelectMenuColour(int colour);
    void SetTextColour(float red, float green, float blue, float alpha);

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
class CountingCalls {
public:
    long calls = 0;
    size_t longestText = 0;

    void StartStage(int, int, int, int, const char*) { ++calls; }
    void DrawText(float, float, const char* text);
    void DrawPanel(float, float, float, float) { ++calls; }
    void DrawHighlight(float, float, float, float) { ++calls; }
    void SelectFont(int) { ++calls; }
    void SelectMenuColour(int) { ++calls; }
    void SetTextColour(float, float, float, float) { ++calls; }
};
