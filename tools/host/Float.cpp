#include "Float.h"

#include <stdlib.h>
#include <string.h>

#include "Report.h"

namespace fp {

namespace {

constexpr unsigned kHostMxcsr = 0x1F80;
constexpr unsigned kHostX87 = 0x027F;  // 53-bit precision, round to nearest, all masked

bool active = false;
unsigned gameMxcsr = kHostMxcsr;
unsigned gameX87 = kHostX87;
unsigned gameStatus = 0;  // the x87 status word the plug-in was entered with

// By instruction, not by intrinsic: the host is built for the game's
// baseline processor, and needs no SSE code of its own for this.
unsigned ReadMxcsr() {
    unsigned value = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(value));
    return value;
}

void SetMxcsr(unsigned value) { __asm__ volatile("ldmxcsr %0" : : "m"(value)); }

unsigned ReadX87() {
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87(unsigned value) {
    unsigned short word = static_cast<unsigned short>(value);
    __asm__ volatile("fldcw %0" : : "m"(word));
}

// The x87 status word: its exception flags, condition codes and stack top.
unsigned ReadX87Status() {
    unsigned short word = 0;
    __asm__ volatile("fnstsw %0" : "=m"(word));
    return word;
}

// Without waiting, so that a flag of the host's own under a control word
// that unmasks it raises nothing.
void ClearX87Flags() { __asm__ volatile("fnclex"); }

void Set(unsigned mxcsr, unsigned x87) {
    SetMxcsr(mxcsr);
    SetX87(x87);
}

// The game's state, entered with no x87 flag of the host's: its status
// word, as the plug-in is given it, is what it must leave.
void SetGame() {
    ClearX87Flags();
    Set(gameMxcsr, gameX87);
    gameStatus = ReadX87Status();
}

// Whether the state in force is exactly the game's, MXCSR's status flags
// and the x87 status word (flags, condition codes, stack top) included: the
// plug-in computes nothing in either unit, so it changes nothing there.
void Check(const char* where) {
    const unsigned mxcsr = ReadMxcsr();
    const unsigned x87 = ReadX87();
    const unsigned status = ReadX87Status();
    ClearX87Flags();
    Set(kHostMxcsr, kHostX87);
    if (mxcsr != gameMxcsr || x87 != gameX87 || status != gameStatus)
        report::Fail(kCheckFailed,
                     "%s: MXCSR 0x%04X, x87 control 0x%04X and status 0x%04X, not the game's 0x%04X, 0x%04X and 0x%04X",
                     where, mxcsr, x87, status, gameMxcsr, gameX87, gameStatus);
}

}  // namespace

bool Parse(const char* text) {
    char* end = nullptr;
    const unsigned long mxcsr = strtoul(text, &end, 16);
    if (!end || *end != ':') return false;
    const unsigned long x87 = strtoul(end + 1, &end, 16);
    if (*end != '\0' || mxcsr > 0xFFFF || x87 > 0xFFFF) return false;
    gameMxcsr = static_cast<unsigned>(mxcsr);
    gameX87 = static_cast<unsigned>(x87);
    active = true;
    return true;
}

bool Active() { return active; }

void EnterPlugin() {
    if (active) SetGame();
}

void LeavePlugin(const char* slot) {
    if (active) Check(slot);
}

void BeginGameCall(const char* call) {
    if (active) Check(call);
}

void EndGameCall() {
    if (active) SetGame();
}

}  // namespace fp
