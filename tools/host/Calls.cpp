#include "Calls.h"

#include <string.h>

#include "Float.h"
#include "Skew.h"

namespace calls {

namespace {

uint32_t Word(int value) { return static_cast<uint32_t>(value); }
uint32_t Word(bool value) { return value ? 1u : 0u; }
uint32_t Word(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The game's floating-point state in force for one call into the plug-in,
// and checked when it returns (Float.h).
class InPlugin {
public:
    explicit InPlugin(const char* slot) : slot_(slot) { fp::EnterPlugin(); }
    ~InPlugin() { fp::LeavePlugin(slot_); }

private:
    const char* slot_;
};

}  // namespace

PluginInterface* Create(CreatePluginFunction create, GameInterface* game) {
    InPlugin in("VNK_CreatePlugin");
    return skew::Create(create, game);
}

void Destroy(PluginInterface* plugin) {
    InPlugin in("slot 0");
    if (!skew::Active()) {
        delete plugin;
        return;
    }
    const uint32_t args[] = {1};  // free the storage too
    skew::Slot(plugin, 0, args, 1);
}

const char* Title(PluginInterface* plugin) {
    InPlugin in("slot 1");
    if (!skew::Active()) return plugin->GetMenuTitle();
    return reinterpret_cast<const char*>(skew::Slot(plugin, 1, nullptr, 0));
}

void DrawMenu(PluginInterface* plugin) {
    InPlugin in("slot 2");
    if (!skew::Active()) return plugin->DrawMenuPage();
    skew::Slot(plugin, 2, nullptr, 0);
}

void DrawResults(PluginInterface* plugin) {
    InPlugin in("slot 3");
    if (!skew::Active()) return plugin->DrawResultsPage();
    skew::Slot(plugin, 3, nullptr, 0);
}

void Input(PluginInterface* plugin, char key, bool up, bool down, bool left, bool right, bool select) {
    InPlugin in("slot 4");
    if (!skew::Active()) return plugin->HandleMenuInput(key, up, down, left, right, select);
    const uint32_t args[] = {static_cast<uint32_t>(static_cast<unsigned char>(key)), Word(up), Word(down),
                             Word(left), Word(right), Word(select)};
    skew::Slot(plugin, 4, args, 6);
}

void EventA(PluginInterface* plugin, int a) {
    InPlugin in("slot 5");
    if (!skew::Active()) return plugin->OnHostEventA(a);
    const uint32_t args[] = {Word(a)};
    skew::Slot(plugin, 5, args, 1);
}

void EventB(PluginInterface* plugin, int a, int b, int c) {
    InPlugin in("slot 6");
    if (!skew::Active()) return plugin->OnHostEventB(a, b, c);
    const uint32_t args[] = {Word(a), Word(b), Word(c)};
    skew::Slot(plugin, 6, args, 3);
}

// With a game's floating-point state, the times are pushed as the words
// made before the state is set: the host's own x87 code that would pass them
// as floats (a load of a denormal sets a flag) then runs before, not inside
// the call whose status word is checked.
void Result(PluginInterface* plugin, float split1, float split2, float stageTime, int extra) {
    const uint32_t args[] = {Word(split1), Word(split2), Word(stageTime), Word(extra)};
    __asm__ volatile("" : : "r"(args) : "memory");  // the words are in memory from here on
    InPlugin in("slot 7");
    if (!skew::Active() && !fp::Active()) return plugin->RecordStageResult(split1, split2, stageTime, extra);
    skew::Slot(plugin, 7, args, 4);
}

void EventC(PluginInterface* plugin, int a, int b, int c) {
    InPlugin in("slot 8");
    if (!skew::Active()) return plugin->OnHostEventC(a, b, c);
    const uint32_t args[] = {Word(a), Word(b), Word(c)};
    skew::Slot(plugin, 8, args, 3);
}

}  // namespace calls
