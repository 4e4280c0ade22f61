#include "RecordingGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string Number(float value) {
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value && !std::strchr(text, 'e')) break;
    }
    return text;
}

std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

std::string Floats(float a, float b, float c, float d) {
    return Number(a) + ", " + Number(b) + ", " + Number(c) + ", " + Number(d);
}

}  // namespace

void RecordingCalls::StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) {
    lastPath = path ? path : "null";
    calls.push_back("StartStage(" + std::to_string(stageId) + ", " + std::to_string(carSlot) + ", " +
                    std::to_string(weather) + ", " + std::to_string(tyre) + ", " +
                    (path ? Quoted(path) : std::string("null")) + ")");
}

void RecordingCalls::DrawText(float x, float y, const char* text) {
    calls.push_back("DrawText(" + Number(x) + ", " + Number(y) + ", " + Quoted(text) + ")");
}

void RecordingCalls::DrawPanel(float a, float b, float c, float d) {
    calls.push_back("DrawPanel(" + Floats(a, b, c, d) + ")");
}

void RecordingCalls::DrawHighlight(float x, float y, float width, float height) {
    calls.push_back("DrawHighlight(" + Floats(x, y, width, height) + ")");
}

void RecordingCalls::SelectFont(int font) { calls.push_back("SelectFont(" + std::to_string(font) + ")"); }

void RecordingCalls::SelectMenuColour(int colour) {
    calls.push_back("SelectMenuColour(" + std::to_string(colour) + ")");
}

void RecordingCalls::SetTextColour(float red, float green, float blue, float alpha) {
    calls.push_back("SetTextColour(" + Floats(red, green, blue, alpha) + ")");
}

void CountingCalls::DrawText(float, float, const char* text) {
    ++calls;
    longestText = std::max(longestText, std::strlen(text));
}
