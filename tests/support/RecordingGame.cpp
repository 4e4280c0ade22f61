/*
 * Records the drawing and control calls made on it, as a compact record and, unless turned off, as
 * a formatted line. Each RecordingCalls method that stands for a game call packs its arguments
 * into a GameCall and hands Add a lambda that knows the line's form. While keepLines stays true,
 * calls and made match index for index, in call order.
 */
#include "RecordingGame.h"

#include <algorithm>
#include <cstring>

#include "support/CallLog.h"

bool operator==(const GameCall& a, const GameCall& b) {
    // memcmp tells 0.0 from -0.0 and finds a NaN equal to the same NaN, unlike == on floats.
    // Comparing null separates a null text from an empty one, as both are stored as "".
    return a.kind == b.kind && std::memcmp(a.f, b.f, sizeof a.f) == 0 && std::memcmp(a.i, b.i, sizeof a.i) == 0 &&
           a.text == b.text && a.null == b.null;
}

template <typename Format>
void RecordingCalls::Add(GameCall call, Format format) {
    if (keepLines) {
        char line[calllog::kLineSize];
        calls.emplace_back(format(line, sizeof line));
    }
    made.push_back(std::move(call));
}

void RecordingCalls::StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) {
    Add({GameCall::kStartStage, {}, {stageId, carSlot, weather, tyre}, path ? path : "", !path},
        [&](char* line, size_t size) { return calllog::StartStage(line, size, stageId, carSlot, weather, tyre, path); });
}

void RecordingCalls::DrawText(float x, float y, const char* text) {
    Add({GameCall::kText, {x, y, 0, 0}, {}, text ? text : "", !text},
        [&](char* line, size_t size) { return calllog::DrawText(line, size, x, y, text); });
}

void RecordingCalls::DrawPanel(float a, float b, float c, float d) {
    Add({GameCall::kPanel, {a, b, c, d}, {}, {}, false},
        [&](char* line, size_t size) { return calllog::FourFloats(line, size, "DrawPanel", a, b, c, d); });
}

void RecordingCalls::DrawHighlight(float x, float y, float width, float height) {
    Add({GameCall::kHighlight, {x, y, width, height}, {}, {}, false}, [&](char* line, size_t size) {
        return calllog::FourFloats(line, size, "DrawHighlight", x, y, width, height);
    });
}

void RecordingCalls::SelectFont(int font) {
    // The entries not given here become zero, which keeps the memcmp in operator== well defined.
    Add({GameCall::kFont, {}, {font}, {}, false},
        [&](char* line, size_t size) { return calllog::OneInt(line, size, "SelectFont", font); });
}

void RecordingCalls::SelectMenuColour(int colour) {
    Add({GameCall::kMenuColour, {}, {colour}, {}, false},
        [&](char* line, size_t size) { return calllog::OneInt(line, size, "SelectMenuColour", colour); });
}

void RecordingCalls::SetTextColour(float red, float green, float blue, float alpha) {
    Add({GameCall::kTextColour, {red, green, blue, alpha}, {}, {}, false}, [&](char* line, size_t size) {
        return calllog::FourFloats(line, size, "SetTextColour", red, green, blue, alpha);
    });
}

void CountingCalls::DrawText(float, float, const char* text) {
    ++calls;
    // Needs a non-null text, as strlen reads it; the length leaves out the final zero.
    longestText = std::max(longestText, std::strlen(text));
}
