/*
 * Redirects a loaded 32-bit module's imports of the four allocation functions to counting
 * versions. Hook walks the import table, saves each real function and its table entry, then writes
 * the replacement there; the replacements forward to the saved functions. Unhook writes the saved
 * entries back, so it must run before the module is unloaded. The counts are plain shared
 * variables that stay readable after Unhook and are cleared by the next Hook.
 */
#include "Hooks.h"

#include <stdint.h>
#include <string.h>

#include "win32.h"

namespace hooks {

namespace {

typedef void*(__cdecl* Malloc)(size_t);
typedef void*(__cdecl* Calloc)(size_t, size_t);
typedef void*(__cdecl* Realloc)(void*, size_t);
typedef void(__cdecl* Free)(void*);

Malloc realMalloc = nullptr;
Calloc realCalloc = nullptr;
Realloc realRealloc = nullptr;
Free realFree = nullptr;
long made = 0;
long live = 0;
long failAt = 0;
bool failed = false;

// Counts attempts down: after FailAt(3), two pass (3 to 2 to 1) and the third reaches 0 and fails.
// At 0 it is disarmed, so only one attempt fails.
bool FailNow() {
    if (failAt > 0 && --failAt == 0) {
        failed = true;
        return true;
    }
    return false;
}

void* __cdecl HookedMalloc(size_t size) {
    if (FailNow()) return nullptr;
    void* block = realMalloc(size);
    if (block) ++made, ++live;
    return block;
}

void* __cdecl HookedCalloc(size_t count, size_t size) {
    if (FailNow()) return nullptr;
    void* block = realCalloc(count, size);
    if (block) ++made, ++live;
    return block;
}

void* __cdecl HookedRealloc(void* block, size_t size) {
    if (!block) return HookedMalloc(size);
    // Size 0 frees the block, so it is no attempt to allocate.
    if (size == 0) {
        --live;
        return realRealloc(block, 0);
    }
    // The caller's old block stays allocated and valid after a failed realloc, so live does not
    // change.
    if (FailNow()) return nullptr;
    void* moved = realRealloc(block, size);
    // The new block takes the place of the old one: one more made, the same number live.
    if (moved) ++made;
    return moved;
}

void __cdecl HookedFree(void* block) {
    // Freeing null is allowed and releases nothing.
    if (block) --live;
    realFree(block);
}

struct Slot {
    void** entry;
    void* original;
};
Slot slots[8];
int slotCount = 0;

void Put(void** entry, void* value) {
    DWORD old = 0;
    // Import table pages may be read-only, so they are made writable for the store and then given
    // their old protection back.
    VirtualProtect(entry, sizeof *entry, kPageReadWrite, &old);
    *entry = value;
    VirtualProtect(entry, sizeof *entry, old, &old);
}

// The import descriptors of a PE image loaded at `base`.
struct ImportDescriptor {
    uint32_t names;  // OriginalFirstThunk
    uint32_t timeStamp;
    uint32_t forwarder;
    uint32_t dll;
    uint32_t slots;  // FirstThunk
};

}  // namespace

int Hook(void* module) {
    // Puts back entries from an earlier Hook first, or a replacement could be saved as the real
    // function.
    Unhook();
    made = live = failAt = 0;
    failed = false;
    unsigned char* base = static_cast<unsigned char*>(module);
    // Offset 0x3C of the DOS header holds the position of the PE signature.
    uint32_t peOffset;
    memcpy(&peOffset, base + 0x3C, 4);
    // The import directory: entry 1 of the data directories, 96 bytes into
    // the PE32 optional header, which follows the 4-byte signature and the
    // 20-byte file header.
    uint32_t importRva;
    // The last 8 skips directory entry 0, an address and a size of 4 bytes each.
    memcpy(&importRva, base + peOffset + 24 + 96 + 8, 4);
    if (!importRva) return 0;
    // A descriptor whose dll field is zero ends the table.
    for (auto* d = reinterpret_cast<ImportDescriptor*>(base + importRva); d->dll; ++d) {
        auto* names = reinterpret_cast<uint32_t*>(base + (d->names ? d->names : d->slots));
        auto* entries = reinterpret_cast<void**>(base + d->slots);
        for (int i = 0; names[i]; ++i) {
            if (names[i] & 0x80000000u) continue;  // by ordinal
            // A 2-byte hint precedes the name.
            const char* name = reinterpret_cast<const char*>(base + names[i] + 2);
            void* replacement = nullptr;
            if (strcmp(name, "malloc") == 0) {
                realMalloc = reinterpret_cast<Malloc>(entries[i]);
                replacement = reinterpret_cast<void*>(HookedMalloc);
            } else if (strcmp(name, "calloc") == 0) {
                realCalloc = reinterpret_cast<Calloc>(entries[i]);
                replacement = reinterpret_cast<void*>(HookedCalloc);
            } else if (strcmp(name, "realloc") == 0) {
                realRealloc = reinterpret_cast<Realloc>(entries[i]);
                replacement = reinterpret_cast<void*>(HookedRealloc);
            } else if (strcmp(name, "free") == 0) {
                realFree = reinterpret_cast<Free>(entries[i]);
                replacement = reinterpret_cast<void*>(HookedFree);
            }
            if (!replacement || slotCount == 8) continue;
            // The original must be recorded before Put overwrites the entry.
            slots[slotCount++] = {&entries[i], entries[i]};
            Put(&entries[i], replacement);
        }
    }
    return slotCount;
}

void Unhook() {
    for (int i = 0; i < slotCount; ++i) Put(slots[i].entry, slots[i].original);
    slotCount = 0;
}

long Made() { return made; }
long Live() { return live; }
void FailAt(long n) {
    failAt = n;
    failed = false;
}
bool Failed() { return failed; }

}  // namespace hooks
