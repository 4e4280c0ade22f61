// The floating-point state of the SSE unit (MXCSR) across the game's calls.
// The game may leave it rounding otherwise than to nearest, flushing or
// reading denormals as zero, or with exceptions unmasked; the plug-in
// computes every sum, difference, comparison and time text in the
// processor's default state, and makes every call on the game in the
// game's own.
//
// OwnFloatState, made at the start of a slot, keeps the state the game
// called the slot in and puts the default in force; GiveBack, or the end of
// the slot, gives the game exactly its state back, with none of the
// plug-in's status flags. InGame puts the game's state in force for one call
// on the game, then the default again. Setting MXCSR to another mode waits
// for the arithmetic in flight (about 8 ns a switch measured here), so the
// pages switch twice a frame, not twice a call (pages/Pages.h); reading it
// costs about 7 ns, once a slot.
//
// Only the SSE unit's state is switched: the plug-in's arithmetic is all
// SSE2 (-mfpmath=sse), and the DLL holds no x87 instruction (a check of
// tests/check_dll.sh), so the x87 control word cannot change what it computes.
#pragma once

#include <xmmintrin.h>

constexpr unsigned kDefaultMxcsr = 0x1F80;  // round to nearest, all exceptions masked

class OwnFloatState {
public:
    OwnFloatState() : game_(_mm_getcsr()) { _mm_setcsr(kDefaultMxcsr); }
    ~OwnFloatState() { _mm_setcsr(game_); }
    OwnFloatState(const OwnFloatState&) = delete;
    OwnFloatState& operator=(const OwnFloatState&) = delete;

    unsigned Game() const { return game_; }
    // The game's state from here to the end of the slot.
    void GiveBack() const { _mm_setcsr(game_); }

private:
    unsigned game_;
};

class InGame {
public:
    explicit InGame(const OwnFloatState& state) { _mm_setcsr(state.Game()); }
    ~InGame() { _mm_setcsr(kDefaultMxcsr); }
    InGame(const InGame&) = delete;
    InGame& operator=(const InGame&) = delete;
};
