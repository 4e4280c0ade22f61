// The few kernel32 calls and records the stand-in host needs, declared by hand:
// Wine's windows.h does not compile for the MSVC target with clang.
#pragma once

#include <stdint.h>

typedef unsigned long DWORD;

struct ExceptionRecord {
    DWORD code;
    DWORD flags;
    ExceptionRecord* next;
    void* address;
};
struct ExceptionPointers {
    ExceptionRecord* record;
    void* context;
};
typedef long(__stdcall* TopLevelFilter)(ExceptionPointers*);

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) DWORD __stdcall GetLastError(void);
__declspec(dllimport) TopLevelFilter __stdcall SetUnhandledExceptionFilter(TopLevelFilter filter);
__declspec(dllimport) void __stdcall ExitProcess(unsigned code);
__declspec(dllimport) DWORD __stdcall GetTempPathA(DWORD size, char* buffer);
__declspec(dllimport) DWORD __stdcall GetCurrentProcessId(void);
__declspec(dllimport) DWORD __stdcall GetTickCount(void);
__declspec(dllimport) int __stdcall SetCurrentDirectoryA(const char* path);
__declspec(dllimport) int __stdcall CreateDirectoryA(const char* path, void* security);
}

// Declared by io.h, which cannot be included beside corecrt_io.h.
extern "C" __declspec(dllimport) int __cdecl _findclose(intptr_t search);
extern "C" __declspec(dllimport) int __cdecl _setmode(int fd, int mode);
constexpr int kBinaryMode = 0x8000;  // _O_BINARY
#define _A_SUBDIR 0x10
