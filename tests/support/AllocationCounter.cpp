#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
long g_live = 0;
long g_made = 0;
long g_failAt = 0;
bool g_failed = false;

void* Allocate(std::size_t size) {
    if (g_failAt > 0 && --g_failAt == 0) {
        g_failed = true;
        throw std::bad_alloc();
    }
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++g_live;
    ++g_made;
    return p;
}

void* AllocateNoThrow(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void Release(void* p) noexcept {
    if (!p) return;
    --g_live;
    std::free(p);
}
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

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
