// tollvane-bests' entry point on Windows, in place of the C runtime's
// start-up files: the processor check before anything else, then the
// command line from msvcrt, then the tool. Built for the Pentium, like the
// check (cpu/Processor.h), with the console calls it needs on a processor
// without SSE2.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include "BestsConsole.h"
#include "bests/System.h"
#include "bests/Tool.h"
#include "cpu/Processor.h"

// msvcrt's own start-up calls, which it declares in no public header.
extern "C" int __cdecl __getmainargs(int* argc, char*** argv, char*** environment, int wildcards, int* startInfo);
extern "C" void __cdecl __set_app_type(int type);

ConsoleFacts ReadConsoleFacts() {
    DWORD mode = 0;
    ConsoleFacts facts;
    facts.inputIsConsole = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
    facts.outputIsConsole = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    DWORD processes[2];
    facts.processes = GetConsoleProcessList(processes, 2);
    return facts;
}

void AskForEnter() {
    fputs("\nPress Enter to close this window.", stdout);
    fflush(stdout);
    for (int c = fgetc(stdin); c != EOF && c != '\n'; c = fgetc(stdin)) {
    }
}

extern "C" void __cdecl mainCRTStartup() {
    if (!ProcessorSuffices()) {
        fputs(kProcessorTooOld, stderr);
        if (WaitsForEnter(ReadConsoleFacts())) AskForEnter();
        exit(2);
    }
    __set_app_type(1);  // a console program: msvcrt reports its errors there
    int argc = 0, startInfo = 0;
    char** argv = nullptr;
    char** environment = nullptr;
    if (__getmainargs(&argc, &argv, &environment, 0, &startInfo) < 0) exit(2);
    exit(RunOnThisSystem(argc, argv));
}
