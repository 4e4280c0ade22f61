/*
 * Replays one recorded frame of game calls from fixed storage, on a game object that counts them.
 * SetFloor copies the calls and their texts into static arrays, and RunFloor walks the first
 * floorCount entries, calling the same object that CountingGame hands out. SetFloor therefore has
 * to succeed before RunFloor is of use; until it is first called, floorCount is 0 and nothing is
 * replayed.
 */
#include "FloorGame.h"

#include <cstring>

namespace {

// Every slot counts, the NotUsed ones too, so an unexpected call shows up in the total.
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

// With a four-byte kind, an entry takes 32 bytes, so two fill a 64-byte block of the array.
struct alignas(32) FloorCall {
    GameCall::Kind kind;
    int selector;
    float f[4];
    const char* text;
};

alignas(64) FloorCall floorCalls[128];
alignas(64) char floorTexts[8192];
int floorCount = 0;

}  // namespace

GameInterface& CountingGame() { return game; }
// A running total that is not reset here: take the difference of two readings.
long long CountedCalls() { return game.calls; }

// Each call replaces the stored frame. After false the storage may hold only part of it.
bool SetFloor(const std::vector<GameCall>& calls) {
    if (calls.size() > sizeof floorCalls / sizeof floorCalls[0]) return false;
    size_t used = 0;
    floorCount = 0;
    for (const GameCall& c : calls) {
        if (c.kind == GameCall::kStartStage) return false;  // no page makes one
        FloorCall& call = floorCalls[floorCount++];
        call.kind = c.kind;
        call.selector = c.i[0];
        std::memcpy(call.f, c.f, sizeof call.f);
        call.text = nullptr;
        if (c.kind == GameCall::kText) {
            // The 1 is for the terminator: "abc" takes 4 bytes.
            if (used + c.text.size() + 1 > sizeof floorTexts) return false;
            std::memcpy(floorTexts + used, c.text.c_str(), c.text.size() + 1);
            call.text = floorTexts + used;
            used += c.text.size() + 1;
        }
    }
    return true;
}

__attribute__((aligned(64), noinline)) void RunFloor() {
    GameInterface& target = game;
    for (int i = 0; i < floorCount; ++i) {
        const FloorCall& c = floorCalls[i];
        switch (c.kind) {
        // SetFloor refuses this kind, so none is ever stored.
        case GameCall::kStartStage: break;
        case GameCall::kText: target.DrawText(c.f[0], c.f[1], c.text); break;
        case GameCall::kPanel: target.DrawPanel(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        case GameCall::kHighlight: target.DrawHighlight(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        case GameCall::kFont: target.SelectFont(c.selector); break;
        case GameCall::kMenuColour: target.SelectMenuColour(c.selector); break;
        case GameCall::kTextColour: target.SetTextColour(c.f[0], c.f[1], c.f[2], c.f[3]); break;
        }
    }
}
