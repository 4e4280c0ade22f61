// A plug-in that breaks the rules on purpose, to show that the stand-in host
// catches it: built once calling a game slot it must never use, once crashing.
#include "plugin/GameInterface.h"

extern "C" __declspec(dllexport) void* __cdecl VNK_CreatePlugin(GameInterface* game) {
#if defined(MISBEHAVE_FORBIDDEN_SLOT)
    game->NotUsed7();
    return nullptr;
#else
    volatile int* nowhere = nullptr;
    return reinterpret_cast<void*>(static_cast<long>(*nowhere) + (game != nullptr));
#endif
}
