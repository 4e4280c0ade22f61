// The native entry point of tollvane-bests (the Windows one is
// win32/BestsEntry.cpp): the processor check first, as there.
#include <cstdio>

#include "System.h"
#include "Tool.h"
#include "cpu/Processor.h"

int main(int argc, char** argv) {
    if (!ProcessorSuffices()) {
        std::fputs(kProcessorTooOld, stderr);
        return 2;
    }
    return RunOnThisSystem(argc, argv);
}
