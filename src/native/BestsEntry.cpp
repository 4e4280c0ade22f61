// tollvane-bests' entry point in the native build (the Windows one is
// win32/BestsEntry.cpp).
#include "bests/System.h"

int main(int argc, char** argv) { return RunOnThisSystem(argc, argv); }
