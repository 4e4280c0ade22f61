// Counts the test program's allocations through the global operator new and
// can make the N-th one fail, to prove that failed construction leaks nothing.
#pragma once

#include <cstddef>

namespace alloc {

long Live();         // allocations not yet released
long Made();         // allocations made since the program started
void FailAt(long n); // the n-th allocation from now on throws std::bad_alloc; 0 disarms
bool Failed();       // whether the armed failure happened

}  // namespace alloc
