// The game's floating-point state, as the stand-in host plays it: with
// --float-state MXCSR:X87, the SSE control and status register and the x87
// control word are set to those values before every call into the plug-in
// (with the x87 exception flags clear), and the host checks that they and
// the x87 status word are exactly the same, MXCSR's status flags included,
// inside every call the plug-in makes on the game and when each call into
// the plug-in returns.
// Between the plug-in's calls, and inside the game's own calls once they
// have looked, the host runs in its own default state (0x1F80, 0x027F), so
// that its log reads the same whatever state the plug-in is given.
#pragma once

namespace fp {

// "MXCSR:X87" in hexadecimal (0x9FC0:0x0C7F, say); false if it cannot be read.
bool Parse(const char* text);
bool Active();

// Around a call into the plug-in.
void EnterPlugin();
void LeavePlugin(const char* slot);

// At the start and end of a call the plug-in makes on the game.
void BeginGameCall(const char* call);
void EndGameCall();

}  // namespace fp
