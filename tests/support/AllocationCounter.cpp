/*
 * Backs the core's allocate and release calls with malloc and free, and keeps plain,
 * unsynchronised counters that the alloc functions expose.
 */
#include "AllocationCounter.h"

#include <cstdlib>

#include "memory/Memory.h"

namespace {
long g_live = 0;
long g_made = 0;
long g_failAt = 0;
bool g_failed = false;
}  // namespace

namespace alloc {
long Live() { return g_live; }
long Made() { return g_made; }
void FailAt(long n) {
    g_failAt = n;
    g_failed = false;
}
bool Failed() { return g_failed; }
}  // namespace alloc

void* AllocateMemory(size_t size) {
    // FailAt(1) fails the very next call; the countdown then rests at 0, so later calls succeed.
    if (g_failAt > 0 && --g_failAt == 0) {
        g_failed = true;
        return nullptr;
    }
    void* block = std::malloc(size);
    if (!block) return nullptr;
    ++g_live;
    ++g_made;
    return block;
}

void ReleaseMemory(void* block) {
    if (!block) return;
    --g_live;
    std::free(block);
}
