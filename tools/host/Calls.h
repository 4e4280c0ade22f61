// Every call the stand-in host makes into the plug-in, in one place: plain
// virtual calls as the game makes them, or, with --stack-skew, the same
// slots entered at a chosen stack offset (Skew.h).
#pragma once

#include "Abi.h"

namespace calls {

PluginInterface* Create(CreatePluginFunction create, GameInterface* game);
void Destroy(PluginInterface* plugin);
const char* Title(PluginInterface* plugin);
void DrawMenu(PluginInterface* plugin);
void DrawResults(PluginInterface* plugin);
void Input(PluginInterface* plugin, char key, bool up, bool down, bool left, bool right, bool select);
void EventA(PluginInterface* plugin, int a);
void EventB(PluginInterface* plugin, int a, int b, int c);
void Result(PluginInterface* plugin, float split1, float split2, float stageTime, int extra);
void EventC(PluginInterface* plugin, int a, int b, int c);

}  // namespace calls
