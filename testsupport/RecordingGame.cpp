/*
 * Records calls to the game in two forms: a readable line in calls, and the exact arguments in
 * made. Each method formats its line into a local buffer and hands both forms to Add. Replay sends
 * the recorded arguments to another GameCalls in the same order, while CountingCalls keeps only
 * totals for text.
 */
#include "RecordingGame.h"

#include <algorithm>
#include <cstring>

#include "calllog/CallLog.h"

// Floats are compared by their bytes, so a NaN equals the same NaN, and 0.0 differs from -0.0.
// Unused elements are zero in both calls and do not disturb the result.
bool operator==(const GameCall& a, const GameCall& b) {
    return a.kind == b.kind && std::memcmp(a.f, b.f, sizeof a.f) == 0 && std::memcmp(a.i, b.i, sizeof a.i) == 0 &&
           a.text == b.text && a.null == b.null;
}

// With keepLines off only made grows, so an index fits both lists only if lines were kept
// throughout.
void RecordingCalls::Add(const char* line, GameCall call) {
    if (keepLines) calls.emplace_back(line);
    made.push_back(std::move(call));
}

void RecordingCalls::StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) {
    char line[calllog::kLineSize];
    // A null path is stored as empty text with the null flag set, because a std::string cannot be
    // built from a null pointer.
    Add(calllog::StartStage(line, sizeof line, stageId, carSlot, weather, tyre, path),
        {GameCall::kStartStage, {}, {stageId, carSlot, weather, tyre}, path ? path : "", !path});
}

void RecordingCalls::DrawText(float x, float y, const char* text) {
    // Starts empty because, with keepLines off, the buffer goes to Add without being formatted.
    char line[calllog::kLineSize] = "";
    Add(keepLines ? calllog::DrawText(line, sizeof line, x, y, text) : line,
        {GameCall::kText, {x, y, 0, 0}, {}, text ? text : "", !text});
}

void RecordingCalls::DrawPanel(float a, float b, float c, float d) {
    char line[calllog::kLineSize] = "";
    Add(keepLines ? calllog::FourFloats(line, sizeof line, "DrawPanel", a, b, c, d) : line,
        {GameCall::kPanel, {a, b, c, d}, {}, {}, false});
}

void RecordingCalls::DrawHighlight(float x, float y, float width, float height) {
    char line[calllog::kLineSize] = "";
    Add(keepLines ? calllog::FourFloats(line, sizeof line, "DrawHighlight", x, y, width, height) : line,
        {GameCall::kHighlight, {x, y, width, height}, {}, {}, false});
}

void RecordingCalls::SelectFont(int font) {
    char line[calllog::kLineSize];
    Add(calllog::OneInt(line, sizeof line, "SelectFont", font), {GameCall::kFont, {}, {font}, {}, false});
}

void RecordingCalls::SelectMenuColour(int colour) {
    char line[calllog::kLineSize];
    Add(calllog::OneInt(line, sizeof line, "SelectMenuColour", colour),
        {GameCall::kMenuColour, {}, {colour}, {}, false});
}

void RecordingCalls::SetTextColour(float red, float green, float blue, float alpha) {
    char line[calllog::kLineSize] = "";
    Add(keepLines ? calllog::FourFloats(line, sizeof line, "SetTextColour", red, green, blue, alpha) : line,
        {GameCall::kTextColour, {red, green, blue, alpha}, {}, {}, false});
}

// The list must not be the made of the game replayed into: adding to it would invalidate the loop.
void Replay(GameCalls& game, const std::vector<GameCall>& calls) {
    for (const GameCall& c : calls) {
        // Restores the difference between a null text and an empty one.
        const char* text = c.null ? nullptr : c.text.c_str();
        switch (c.kind) {
        case GameCall::kStartStage: game.StartStage(c.i[0], c.i[1], c.i[2], c.i[3], text); break;
        case GameCall::kText: game.DrawText(c.f[0], c.f[1], text); break;
        case GameCall::kPanel: game.DrawPanel(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        case GameCall::kHighlight: game.DrawHighlight(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        case GameCall::kFont: game.SelectFont(c.i[0]); break;
        case GameCall::kMenuColour: game.SelectMenuColour(c.i[0]); break;
        case GameCall::kTextColour: game.SetTextColour(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        }
    }
}

// The text must not be null, since strlen reads it.
void CountingCalls::DrawText(float, float, const char* text) {
    ++calls;
    longestText = std::max(longestText, std::strlen(text));
}
