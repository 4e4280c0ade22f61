// The floating-point state of the SSE unit (MXCSR) across the game's calls.
// The game may leave it rounding otherwise than to nearest, flushing or
// reading denormals as zero, or with exceptions unmasked. The plug-in
// computes every sum, difference, comparison and time text in the
// processor's default state, and makes every call on the game in the
// game's own.
//
// So every slot that computes and calls the game works in two steps:
// OwnFloatState, made at the start, keeps the state the game called it in
// and puts the default in force; the slot computes everything it will need
// (a page's view, a stage to start); GiveBack then puts the game's exact
// state back, and the slot makes its calls on the game. That is two switches
// a slot, however many calls follow; a slot that calls nothing gets the
// game's state back when it ends. A switch waits for the arithmetic in
// flight: the bench measures a slot's three operations (the read and the two
// switches) at about 7 ns, around arithmetic that waits on them, whether or
// not the game's state is the default; in a frame other work overlaps them
// (a profile put them at 1-3 ns). A switch around each of a frame's calls
// instead would cost two a call.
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
    ~OwnFloatState() {
        if (!givenBack_) _mm_setcsr(game_);
    }
    OwnFloatState(const OwnFloatState&) = delete;
    OwnFloatState& operator=(const OwnFloatState&) = delete;

    // The game's state, exactly as the slot found it, from here to the end of
    // the slot: what the game's own calls then leave in it stays the game's.
    void GiveBack() {
        _mm_setcsr(game_);
        givenBack_ = true;
    }

private:
    unsigned game_;
    bool givenBack_ = false;
};
