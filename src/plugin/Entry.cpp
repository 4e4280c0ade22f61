// The module's entry point and its one export.
#include "TrainingPlugin.h"

// Null where there is no storage: the game then runs without the plug-in.
// Exported by its plain name as the module's one export (Tollvane.def).
extern "C" PluginInterface* __cdecl VNK_CreatePlugin(GameInterface* game) { return TrainingPlugin::Create(game); }

// Loading and unloading need nothing: the module keeps no state of its own.
extern "C" int __stdcall DllMain(void*, unsigned long, void*) { return 1; }
