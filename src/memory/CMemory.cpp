/*
 * Forwards both calls to the C heap, whose free ignores null.
 */
#include <stdlib.h>

#include "Memory.h"

void* AllocateMemory(size_t size) { return malloc(size); }
void ReleaseMemory(void* block) { free(block); }
