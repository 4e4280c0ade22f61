// Memory: where the core's lists get their storage. The core only declares
// these two functions; each program links exactly one definition of them:
// CMemory.cpp (the C library's malloc and free) in the DLL and the
// commands, a counting one that fails on demand in the tests
// (tests/support/AllocationCounter.cpp).
#pragma once

#include <stddef.h>

// A block of `size` bytes (size above 0), or null when there is none.
void* AllocateMemory(size_t size);
// Gives back a block AllocateMemory gave; null is accepted.
void ReleaseMemory(void* block);
