// The native entry point of tollvane-bests (the Windows one is
// win32/BestsEntry.cpp).
#include "System.h"
#include "Tool.h"

int main(int argc, char** argv) { return RunOnThisSystem(argc, argv); }
