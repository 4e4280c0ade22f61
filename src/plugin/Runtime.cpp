// What the compiler's own code may ask of the C++ runtime, which the DLL does
// not link (it would bring a thread library, an exception pool and ~150 KB).
// The tables of the abstract interfaces name __cxa_pure_virtual for their
// pure slots; no object of an abstract class ever exists, so it is never
// called, and it does nothing should it be.
extern "C" void __cxa_pure_virtual() {}
