// The allocation hook of a test build of Tollvane.dll: the same objects as
// the shipped DLL, plus the allocation counter (which replaces operator new
// inside the DLL) and three exports through which the stand-in host makes
// the n-th allocation fail and counts the blocks still allocated.
#include "support/AllocationCounter.h"

extern "C" __declspec(dllexport) void __cdecl TollvaneHook_FailAt(long n) { alloc::FailAt(n); }
extern "C" __declspec(dllexport) int __cdecl TollvaneHook_Failed() { return alloc::Failed() ? 1 : 0; }
extern "C" __declspec(dllexport) long __cdecl TollvaneHook_Live() { return alloc::Live(); }
