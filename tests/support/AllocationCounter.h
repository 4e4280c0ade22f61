// The core's memory (memory/Memory.h) for test programs: the C library's,
// counted, and able to make the N-th allocation fail, to prove that failed
// construction leaks nothing and that drawing allocates nothing. Only the
// core's own allocations pass here; the tests' containers do not. Compiled
// into each test program that links the core, never into a library.
#pragma once

namespace alloc {

long Live();         // blocks not yet released
long Made();         // allocations made since the program started
void FailAt(long n); // the n-th allocation from now on gives null; 0 disarms
bool Failed();       // whether the armed failure happened

}  // namespace alloc
