// What loading and unloading the plug-in leave behind in the process: the
// TLS slots it may take and keep, and the committed private memory.
#pragma once

namespace unload {

// The sum of the committed private regions of the address space, in bytes
// (a VirtualQuery walk).
long long CommittedPrivate();

// The index a TLS slot gets now, given back at once: the same index before
// and after means no slot was lost in between.
unsigned long ProbeTlsIndex();

}  // namespace unload
