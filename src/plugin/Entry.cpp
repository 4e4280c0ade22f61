// The module's entry point and its one export. Built for the Pentium, with
// no SSE (cpu/Processor.h): both run before the processor has been asked.
#include "TrainingPlugin.h"
#include "cpu/Processor.h"

// Null where the processor lacks SSE2, as where there is no storage: the
// game then runs without the plug-in rather than fault in its first page.
// Exported by its plain name as the module's one export (Tollvane.def).
extern "C" PluginInterface* __cdecl VNK_CreatePlugin(GameInterface* game) {
    if (!ProcessorSuffices()) return nullptr;
    return TrainingPlugin::Create(game);
}

// Loading and unloading need nothing: the module keeps no state of its own.
extern "C" int __stdcall DllMain(void*, unsigned long, void*) { return 1; }
