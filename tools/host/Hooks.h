// The plug-in's allocation functions, taken over in its own import table:
// malloc, calloc, realloc and free, from whichever C runtime it imports
// them, so that the host counts every block the plug-in's code asks for,
// whatever its containers are, and can make the n-th allocation fail. The
// module must stay loaded while hooked; Unhook gives the table back.
#pragma once

namespace hooks {

// Hooks `module`'s imports; gives how many functions it took over (0: the
// plug-in allocates through none of them).
int Hook(void* module);
void Unhook();

long Made();         // allocations made since Hook
long Live();         // blocks allocated and not yet freed
void FailAt(long n); // the n-th allocation from now on gives null; 0 disarms
bool Failed();       // whether the armed failure happened

}  // namespace hooks
