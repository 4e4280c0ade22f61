// tollvane-bests: prints a personal-best file of the game as the plug-in
// reads it, with what is notable or wrong in it.
//   tollvane-bests PATH
//   tollvane-bests --help | -h
// Exit status: 0 the file was read without problems (or the help was asked
// for); 1 it has problems (they are listed); 2 it cannot be opened (missing,
// a folder, unreadable), or the command line is wrong.
#include <cstdio>
#include <cstring>

#include "FileSource.h"
#include "Report.h"
#include "version/Version.h"

namespace {

const char kUsage[] =
    "usage: tollvane-bests PATH\n"
    "Prints the personal bests in the game's results file (SavedGames\\pfresult.rst) as the\n"
    "Tollvane plug-in reads them, then what is notable or wrong in the file.\n"
    "Exit status: 0 no problems, 1 problems (listed), 2 the file cannot be opened.\n";

int Refuse(const char* what, const char* path) {
    std::fputs("tollvane-bests: ", stderr);
    std::fputs(what, stderr);
    std::fputs(path, stderr);
    std::fputs("\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    FileSource source(argv[1]);
    List<BestResult> records;
    const Loaded loaded = LoadBestResults(records, source, [](const char*) {});
    if (loaded == Loaded::kNoMemory) return Refuse("out of memory reading ", argv[1]);
    if (loaded == Loaded::kNoFile) return Refuse("cannot open ", argv[1]);
    std::fputs("Tollvane " TOLLVANE_VERSION ": personal bests in ", stdout);
    std::fputs(argv[1], stdout);
    std::fputs("\n", stdout);
    return PrintReport(stdout, records, source.end) > 0 ? 1 : 0;
}
