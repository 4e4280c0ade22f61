// The handler that runs should an exception ever escape inside the DLL
// (Create catches all of them, so it does not). libstdc++'s default one
// prints the exception's type and pulls in its whole demangler, about 46 KB
// of a DLL that has no console; this one ends the process as it would.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
