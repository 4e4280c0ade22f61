#include "FloorGame.h"

namespace {

class Counting final : public GameInterface {
public:
    long long calls = 0;
    unsigned sink = 0;  // what the calls leave, so that none of them is idle

    void TOLLVANE_THISCALL StartStage(int id, int, int, int, const char*) override { ++calls, sink += static_cast<unsigned>(id); }
    void TOLLVANE_THISCALL NotUsed1() override { ++calls; }
    void TOLLVANE_THISCALL DrawText(float, float, const char* text) override {
        ++calls;
        sink += static_cast<unsigned char>(text[0]);
    }
    void TOLLVANE_THISCALL NotUsed3() override { ++calls; }
    void TOLLVANE_THISCALL NotUsed4() override { ++calls; }
    void TOLLVANE_THISCALL DrawPanel(float, float, float, float) override { ++calls; }
    void TOLLVANE_THISCALL DrawHighlight(float, float, float, float) override { ++calls; }
    void TOLLVANE_THISCALL NotUsed7() override { ++calls; }
    void TOLLVANE_THISCALL NotUsed8() override { ++calls; }
    void TOLLVANE_THISCALL NotUsed9() override { ++calls; }
    void TOLLVANE_THISCALL SelectFont(int font) override { ++calls, sink += static_cast<unsigned>(font); }
    void TOLLVANE_THISCALL SelectMenuColour(int colour) override { ++calls, sink += static_cast<unsigned>(colour); }
    void TOLLVANE_THISCALL SetTextColour(float, float, float, float) override { ++calls; }
};

Counting game;

}  // namespace

GameInterface& CountingGame() { return game; }
long long CountedCalls() { return game.calls; }
