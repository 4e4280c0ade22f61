// A plug-in that breaks the rules on purpose, to show that the stand-in host
// catches it: built once calling a game slot it must never use (the slot
// named by the environment variable TOLLVANE_FORBIDDEN_SLOT, 7 without
// it), once crashing.
#include <stdlib.h>

#include "plugin/GameInterface.h"

extern "C" __declspec(dllexport) void* __cdecl VNK_CreatePlugin(GameInterface* game) {
#if defined(MISBEHAVE_FORBIDDEN_SLOT)
    const char* named = getenv("TOLLVANE_FORBIDDEN_SLOT");
    const int slot = named ? atoi(named) : 7;
    // By position in the game's table, as the game's own callers call: the
    // slots past the plug-in's declarations too.
    using Call = void(__attribute__((thiscall))*)(void*);
    void* const* table = *reinterpret_cast<void* const* const*>(game);
    reinterpret_cast<Call>(table[slot])(game);
    return nullptr;
#else
    volatile int* nowhere = nullptr;
    return reinterpret_cast<void*>(static_cast<long>(*nowhere) + (game != nullptr));
#endif
}
