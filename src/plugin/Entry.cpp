// The module's entry point and its one export.
#include "TrainingPlugin.h"

extern "C" __declspec(dllexport) PluginInterface* __cdecl VNK_CreatePlugin(GameInterface* game) {
    return TrainingPlugin::Create(game);
}

// Loading and unloading need nothing: the module keeps no state of its own.
extern "C" int __stdcall DllMain(void*, unsigned long, void*) { return 1; }
