// Calls into the plug-in at a chosen stack offset. The game guarantees only
// 4-byte stack alignment when it calls the factory or a slot; a caller built
// by clang happens to call at one fixed offset, so with --stack-skew N every
// call into the plug-in enters it with ESP = N modulo 16 (N 0, 4, 8 or 12)
// instead. Without the option, calls are plain C++ calls, as the game's.
//
// Arguments are 32-bit words, as the game pushes them: ints, floats (their
// bits), bools and chars (widened), pointers. Slot n is the n-th entry of the
// object's vtable; slot 0 is the scalar deleting destructor (flags 1: free).
#pragma once

#include <stdint.h>

#include "Abi.h"

namespace skew {

void Set(int offset);  // -1: plain calls
bool Active();

// The factory (cdecl) and a slot of the plug-in object (thiscall).
PluginInterface* Create(CreatePluginFunction create, GameInterface* game);
uint32_t Slot(PluginInterface* plugin, int slot, const uint32_t* args, int count);

}  // namespace skew
