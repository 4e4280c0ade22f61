/*
 * Measures what the process holds, by walking its address space region by region and by briefly
 * borrowing a TLS slot.
 */
#include "Unload.h"

#include "win32.h"

namespace unload {

long long CommittedPrivate() {
    long long total = 0;
    const char* address = nullptr;
    MemoryInfo info;
    while (VirtualQuery(address, &info, sizeof info) == sizeof info) {
        if (info.state == kMemCommit && info.type == kMemPrivate) total += static_cast<long long>(info.size);
        const char* next = static_cast<const char*>(info.base) + info.size;
        // Ends the walk when a region's end wraps past the top of the address space.
        if (next <= address) break;
        address = next;
    }
    return total;
}

unsigned long ProbeTlsIndex() {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

}  // namespace unload
