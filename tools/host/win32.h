// The few kernel32 calls and records the stand-in host needs, declared by hand:
// Wine's windows.h does not compile for the MSVC target with clang.
#pragma once

#include <stddef.h>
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

// MEMORY_BASIC_INFORMATION, for a walk of the address space.
struct MemoryInfo {
    void* base;
    void* allocationBase;
    DWORD allocationProtect;
    size_t size;
    DWORD state;
    DWORD protect;
    DWORD type;
};
constexpr DWORD kMemCommit = 0x1000;
constexpr DWORD kMemPrivate = 0x20000;
constexpr DWORD kPageReadWrite = 0x04;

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
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) DWORD __stdcall GetFullPathNameA(const char* path, DWORD size, char* full, char** file);
__declspec(dllimport) int __stdcall VirtualProtect(void* address, size_t size, DWORD protect, DWORD* old);
__declspec(dllimport) size_t __stdcall VirtualQuery(const void* address, MemoryInfo* info, size_t size);
__declspec(dllimport) DWORD __stdcall TlsAlloc(void);
__declspec(dllimport) int __stdcall TlsFree(DWORD index);
}

// Declared by io.h, which cannot be included beside corecrt_io.h.
extern "C" __declspec(dllimport) int __cdecl _findclose(intptr_t search);
extern "C" __declspec(dllimport) int __cdecl _setmode(int fd, int mode);
constexpr int kBinaryMode = 0x8000;  // _O_BINARY
#define _A_SUBDIR 0x10
