// Fuzz target: tollvane-bests on arbitrary files and pairs of files, in each
// of its outputs, on an in-memory system. Nothing may fault or leak, the
// exit status is 0, 1 or 2 (2 only for a file that is no personal-best
// file, as it then says: every file here can be read), every file it opens
// is closed, and it colours only where standard output is a console, with
// each colour put back.
//
// Input: byte 0 = the output (bits 0-1: report, comparison, CSV of one
// file, CSV of two; bit 2: the records' table instead; bit 3: a console;
// bit 4: the page instead, of one file or two),
// byte 1 = the read call of the first file that fails (0: none), bytes 2-3
// = the length of the first file (little-endian); the rest is the first
// file, then the second.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bests/Tool.h"
#include "support/FakeBestsSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const unsigned mode = data[0];
    const size_t firstSize = static_cast<size_t>(data[2] | data[3] << 8);
    const std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    const std::string first = rest.substr(0, firstSize < rest.size() ? firstSize : rest.size());
    const std::string second = rest.substr(first.size());

    FakeBestsSystem system;
    system.files["a.rst"] = first;
    system.files["b.rst"] = second;
    system.failReadAt = data[1] % 8;
    system.facts = {true, (mode & 8) != 0, 2};
    std::vector<const char*> args = {"tollvane-bests"};
    if (mode & 16) args.push_back("--html");
    else if (mode & 4) args.push_back("--records");
    else if ((mode & 3) >= 2) args.push_back("--csv");
    args.push_back("a.rst");
    if ((mode & 3) == 1 || (mode & 3) == 3) args.push_back("b.rst");
    const int status = RunBests(static_cast<int>(args.size()), const_cast<char**>(args.data()), system);

    const bool noBestsFile = system.err.find(" does not look like a personal-best file\n") != std::string::npos ||
                             system.err.find(", not a personal-best file\n") != std::string::npos;
    if (status != 0 && status != 1 && !(status == 2 && noBestsFile)) std::abort();
    if (system.opens != system.closes) std::abort();
    const bool coloured = system.out.find('[') != std::string::npos && system.out.find("[plain]") != std::string::npos;
    if (coloured && !(mode & 8)) std::abort();
    // Each colour is put back before the end of its line.
    for (size_t at = system.out.find("[red]"); at != std::string::npos; at = system.out.find("[red]", at + 1))
        if (system.out.find("[plain]", at) > system.out.find('\n', at)) std::abort();
    for (size_t at = system.out.find("[green]"); at != std::string::npos; at = system.out.find("[green]", at + 1))
        if (system.out.find("[plain]", at) > system.out.find('\n', at)) std::abort();
    if (system.waits != 0) std::abort();
    // A page is one document, closed.
    if ((mode & 16) && status != 2 && system.out.find("</body>\n</html>\n") + 16 != system.out.size()) std::abort();
    return 0;
}
