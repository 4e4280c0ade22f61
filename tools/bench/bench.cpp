// Measures what a frame of each page of the shipped DLL costs against its
// floor, and what construction costs as the game's files grow. A command,
// not a test:
//   bench.exe [Tollvane.dll]     (by default the DLL of the build: ../Tollvane.dll)
//   bench.exe --records [Tollvane.dll]
//                                the menu frame against the number of
//                                personal-best records, the rally's last
//   bench.exe --loop PAGE COUNT [Tollvane.dll]
//                                COUNT steady frames of one page: menu,
//                                results, or the menu after a player's whole
//                                rally (ordinary, lost, beginner, past),
//                                or COUNT results recorded each with the
//                                menu frame after it (recorded), and nothing
//                                else: a run for a profiler
// The menu frame is also measured after whole rallies of four players: an
// ordinary one, one who lost 150 s on a stage, a beginner, and one whose
// stages take more than 2^12 s.
// The DLL is loaded and driven through its export and slots, as the game
// drives it.
// The floor is the same sequence of game calls as a frame makes, with the
// same arguments and every text prepared in advance, made through the game's
// slots on a game object the compiler cannot see through (FloorGame.cpp):
// what no plug-in can go below. Its replay loop, of its own and aligned,
// adds a switch per call. Figures move by up to 20% from one build to
// another with the layout of the code; compare builds with
// scripts/bench-compare, side by side.
#include <windows.h>
#undef DrawText  // a macro of windows.h; the game's slot of that name is meant here

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>
#include <xmmintrin.h>

#include "FloorGame.h"
#include "catalogue/Catalogue.h"
#include "plugin/GameInterface.h"
#include "plugin/PluginInterface.h"
#include "results/BestResults.h"
#include "support/FakeGame.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "text/FormatTime.h"
#include "text/Put.h"
#include "win32/Adapters.h"


namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds per run of `work`, the best of several rounds.
template <typename Work>
double NanosecondsPer(long repeats, Work work, int rounds = 5) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (long i = 0; i < repeats; ++i) work();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        best = std::min(best, ns / static_cast<double>(repeats));
    }
    return best;
}

using Factory = PluginInterface*(__cdecl*)(GameInterface* game);
Factory g_create = nullptr;

// The DLL of the build (beside the tools folder this program lies in), or
// the one named.
Factory LoadPlugin(const char* named) {
    char path[MAX_PATH];
    if (named) {
        std::snprintf(path, sizeof path, "%s", named);
    } else {
        GetModuleFileNameA(nullptr, path, sizeof path);
        char* slash = std::strrchr(path, '\\');
        if (slash) *slash = '\0';
        slash = std::strrchr(path, '\\');
        std::snprintf(slash ? slash + 1 : path, sizeof path - static_cast<size_t>(slash ? slash + 1 - path : 0),
                      "Tollvane.dll");
    }
    HMODULE module = LoadLibraryA(path);
    if (!module) throw std::runtime_error(std::string("cannot load ") + path);
    auto create = reinterpret_cast<Factory>(reinterpret_cast<void*>(GetProcAddress(module, "VNK_CreatePlugin")));
    if (!create) throw std::runtime_error(std::string(path) + " has no VNK_CreatePlugin");
    return create;
}

void Destroy(PluginInterface* plugin) { plugin->DeletingDestructor(PluginInterface::kFreeStorage); }

double ConstructionMicroseconds(long repeats, int rounds) {
    GameInterface& game = CountingGame();
    return NanosecondsPer(
               repeats,
               [&] {
                   PluginInterface* plugin = g_create(&game);
                   if (plugin) Destroy(plugin);
               },
               rounds) /
           1000.0;
}

}  // namespace

// Nanoseconds per run of `work`, checked against the calls it must make.
template <typename Work>
double Timed(long repeats, long long callsEach, Work work) {
    const long long before = CountedCalls();
    const int rounds = 5;
    const double ns = NanosecondsPer(repeats, work, rounds);
    const long long made = CountedCalls() - before;
    if (made != callsEach * repeats * rounds)
        throw std::runtime_error("the game saw " + std::to_string(made) + " calls, not " +
                                 std::to_string(callsEach * repeats * rounds));
    return ns;
}

void Select(PluginInterface& p) { p.HandleMenuInput(0, false, false, false, false, true); }
void Up(PluginInterface& p) { p.HandleMenuInput(0, true, false, false, false, false); }
void Down(PluginInterface& p) { p.HandleMenuInput(0, false, true, false, false, false); }
void Right(PluginInterface& p) { p.HandleMenuInput(0, false, false, false, true, false); }

// Great Britain entered (its personal bests for every stage are in the
// folder's results file), four stages driven, one of them not finished.
void Prepare(PluginInterface& p) {
    p.DrawMenuPage();
    Select(p);
    p.DrawMenuPage();
    for (float t : {94.5f, 96.75f, 0.0f, 93.25f}) {
        Select(p);
        p.RecordStageResult(30.0f, 61.0f, t, 0);
    }
}

// The rally menu's highlight moved from row 0 to `row`, or back.
void MoveTo(PluginInterface& p, int row) {
    for (int i = 0; i < row; ++i) Down(p);
}
void MoveBack(PluginInterface& p, int row) {
    for (int i = 0; i < row; ++i) Up(p);
}

// One line of the frame table: a name of 34 columns, then the calls, the
// floor, the frame and their ratio (scripts/bench-compare reads the last three).
void Line(const char* name, long long calls, double floor, double ns) {
    std::printf("%-34s %5lld %9.0f %9.0f %7.2f\n", name, calls, floor, ns, ns / floor);
}

// A change and the frame after it, timed as one.
template <typename Change>
double ChangeAndFrame(PluginInterface& plugin, void (PluginInterface::*draw)(), Change change) {
    return NanosecondsPer(100000, [&] {
        change(plugin);
        (plugin.*draw)();
    });
}

// The personal bests of Great Britain's seven stages, after `others` records
// of ids in no rally: the lookup's worst case.
void WriteBests(const TempFolder& folder, long others) {
    std::string bests = HeaderBytes();
    for (long k = 0; k < others; ++k) bests += Bytes(BestRecord(static_cast<int>(1000 + k), 30.0f, 60.0f, 90.0f));
    for (int id : {20, 21, 22, 23, 24, 25, 71}) bests += Bytes(BestRecord(id, 30.5f, 61.25f, 95.125f));
    folder.WriteFile("pfresult.rst", bests + std::string(52, '\0'));
}

const long kRepeats = 100000;

// A page and its floor: its frame's calls replayed with prepared texts.
struct Page {
    const char* name;
    void (PluginInterface::*draw)();
    long long calls;
    double floor;
};

void MeasureFloor(Page& page, void (*prepare)(PluginInterface&) = Prepare) {
    FakeGame recorder;
    PluginInterface* recorded = g_create(&recorder);
    if (!recorded) throw std::runtime_error("the plug-in was not built");
    prepare(*recorded);
    recorder.record.Clear();
    (recorded->*page.draw)();
    const std::vector<GameCall> frame = recorder.record.made;
    Destroy(recorded);
    page.calls = static_cast<long long>(frame.size());
    if (!SetFloor(frame)) throw std::runtime_error("a frame too large for the floor");
    page.floor = Timed(kRepeats, page.calls, [&] { RunFloor(); });
}

// The steady menu frame as the personal-best file grows: the lookup of each
// stage is a scan in file order, here past every other record.
int Records(const char* dll) {
    g_create = LoadPlugin(dll);
    std::printf("Tollvane benchmark: the menu frame against the personal-best records (best of 5 rounds)\n\n");
    TempFolder folder;
    WriteBests(folder, 0);
    Page menu = {"menu page", &PluginInterface::DrawMenuPage, 0, 0};
    MeasureFloor(menu);
    std::printf("%-34s %5s %9s %9s %7s\n", "", "calls", "floor ns", "frame ns", "ratio");
    for (long records : {7L, 100L, 1000L, 10000L}) {
        WriteBests(folder, records - 7);
        PluginInterface* plugin = g_create(&CountingGame());
        if (!plugin) return 1;
        Prepare(*plugin);
        char name[64];
        std::snprintf(name, sizeof name, "menu page, %ld personal bests", records);
        Line(name, menu.calls, menu.floor,
             Timed(records >= 10000 ? kRepeats / 100 : kRepeats, menu.calls, [&] { plugin->DrawMenuPage(); }));
        Destroy(plugin);
    }
    return 0;
}

// Players of every kind, each a whole rally of Great Britain (its bests
// 95.125 s a stage), then the menu frame: the differences' running sum and
// the time texts take other paths the further a time lies from its best.
struct Player {
    const char* name;
    float times[7];
};
constexpr Player kPlayers[] = {
    {"menu page, an ordinary player", {93.625f, 97.375f, 94.375f, 98.125f, 95.625f, 93.125f, 96.375f}},
    {"menu page, 150 s lost on stage 1", {245.125f, 95.625f, 94.125f, 96.625f, 94.875f, 97.125f, 95.875f}},
    {"menu page, a beginner", {295.125f, 445.125f, 370.125f, 495.125f, 320.125f, 405.125f, 475.125f}},
    {"menu page, stages past 2^12 s", {4150.25f, 4400.5f, 5000.75f, 4600.125f, 6000.0f, 4800.375f, 5500.5f}},
};
const Player* g_player = nullptr;

// Great Britain entered and driven whole by g_player.
void DriveRally(PluginInterface& p) {
    p.DrawMenuPage();
    Select(p);
    p.DrawMenuPage();
    for (float t : g_player->times) {
        Select(p);
        p.RecordStageResult(30.0f, 61.0f, t, 0);
    }
}

void MeasurePlayers() {
    for (const Player& player : kPlayers) {
        g_player = &player;
        Page menu = {player.name, &PluginInterface::DrawMenuPage, 0, 0};
        MeasureFloor(menu, DriveRally);
        PluginInterface* plugin = g_create(&CountingGame());
        if (!plugin) throw std::runtime_error("the plug-in was not built");
        DriveRally(*plugin);
        Line(menu.name, menu.calls, menu.floor, Timed(kRepeats, menu.calls, [&] { plugin->DrawMenuPage(); }));
        Destroy(plugin);
    }
}

// COUNT steady frames of one page, for a profiler to sample.
int Loop(const char* page, long count, const char* dll) {
    g_create = LoadPlugin(dll);
    TempFolder folder;
    WriteBests(folder, 0);
    PluginInterface* plugin = g_create(&CountingGame());
    if (!plugin) return 1;
    // A player's page: the menu after that player's whole rally.
    const char* const kLoopPlayers[] = {"ordinary", "lost", "beginner", "past"};
    g_player = nullptr;
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(page, kLoopPlayers[i]) == 0) g_player = &kPlayers[i];
    if (g_player) {
        DriveRally(*plugin);
        page = "menu";
    } else {
        Prepare(*plugin);
    }
    if (std::strcmp(page, "recorded") == 0) {
        // As the frame "menu page, result recorded" measures it: seven
        // results in turn, then the rally reset.
        for (long i = 0; i < count; ++i) {
            if (i % 7 == 0) {
                MoveTo(*plugin, 5);  // "Reset Times"
                Select(*plugin);
                MoveBack(*plugin, 5);
            }
            plugin->RecordStageResult(30.0f, 61.0f, 90.0f + static_cast<float>(i % 7), 0);
            plugin->DrawMenuPage();
        }
    } else {
        const bool menu = std::strcmp(page, "menu") == 0;
        for (long i = 0; i < count; ++i) menu ? plugin->DrawMenuPage() : plugin->DrawResultsPage();
    }
    Destroy(plugin);
    return 0;
}

int Run(const char* dll, bool framesOnly) {
    g_create = LoadPlugin(dll);
    std::printf("Tollvane benchmark (best of 5 rounds)\n\n");
    TempFolder folder;
    for (const char* name : {"0_gravel.lsp", "0_tarmac.lsp", "0_snow.lsp"}) folder.WriteFile(name);
    WriteBests(folder, 0);
    PluginInterface* plugin = g_create(&CountingGame());
    if (!plugin) return 1;
    Prepare(*plugin);

    Page menu = {"menu page (rally menu, 7 stages)", &PluginInterface::DrawMenuPage, 0, 0};
    Page results = {"results page", &PluginInterface::DrawResultsPage, 0, 0};
    for (Page* page : {&menu, &results}) MeasureFloor(*page);

    std::printf("frames: the same page drawn again (steady), or a change and the frame after it;\n"
                "the floor: the frame's own calls, replayed with every text prepared\n");
    std::printf("%-34s %5s %9s %9s %7s\n", "", "calls", "floor ns", "frame ns", "ratio");
    for (Page* page : {&menu, &results})
        Line(page->name, page->calls, page->floor,
             Timed(kRepeats, page->calls, [&] { (plugin->*page->draw)(); }));
    // The same frames with the game's floating-point state other than the
    // default (flush-to-zero and denormals-are-zero): the plug-in computes on
    // bits, so the state changes nothing of its work.
    _mm_setcsr(0x9FC0);
    Line("menu page, game flushing to zero", menu.calls, menu.floor,
         Timed(kRepeats, menu.calls, [&] { plugin->DrawMenuPage(); }));
    Line("results page, game flushing to 0", results.calls, results.floor,
         Timed(kRepeats, results.calls, [&] { plugin->DrawResultsPage(); }));
    _mm_setcsr(0x1F80);
    Line("menu page, cursor moved", menu.calls, menu.floor, ChangeAndFrame(*plugin, menu.draw, Down));
    for (int i = 0; i < (7 - 100000 * 5 % 7) % 7; ++i) Down(*plugin);  // back to row 0 of 7
    MoveTo(*plugin, 4);  // the setup row
    Line("menu page, setup changed", menu.calls, menu.floor, ChangeAndFrame(*plugin, menu.draw, Right));
    MoveBack(*plugin, 4);
    MeasurePlayers();
    // Results are recorded on the seven stages in turn; the rally's reset
    // between two runs of seven is not timed.
    for (Page* page : {&menu, &results}) {
        double best = 1e300;
        for (int round = 0; round < 5; ++round) {
            double total = 0;
            const long kRallies = 2000;
            for (long r = 0; r < kRallies; ++r) {
                MoveTo(*plugin, 5);  // "Reset Times"
                Select(*plugin);
                MoveBack(*plugin, 5);
                const auto start = Clock::now();
                for (int stage = 0; stage < 7; ++stage) {
                    plugin->RecordStageResult(30.0f, 61.0f, 90.0f + static_cast<float>(stage), 0);
                    (plugin->*page->draw)();
                }
                total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            }
            best = std::min(best, total / (kRallies * 7.0));
        }
        Line(page == &menu ? "menu page, result recorded" : "results page, result recorded", page->calls,
             page->floor, best);
    }

    // Where a frame's time goes: its text composition.
    char text[256];
    char time[kMinTimeBuffer];
    volatile float seconds = 95.125f;
    volatile int number = 3;
    volatile char sink = 0;
    static constexpr Name<> kTitle = "Britain 3";  // a name in its slot, as the catalogue's
    const char* volatile title = kTitle.text;
    const double compose = NanosecondsPer(200000, [&] {
        PutName(PutLiteral(PutNumber(text, static_cast<unsigned>(number)), ") "), title);
        sink = text[0];
    });
    const double formatTime = NanosecondsPer(200000, [&] { sink = FormatTime(time, seconds, true)[0]; });
    std::printf("\none stage title text (number, title)    %6.0f ns\n", compose);
    std::printf("one FormatTime                           %6.0f ns\n", formatTime);
    std::printf("\n");
    Destroy(plugin);
    if (framesOnly) return 0;

    // Construction as the files grow.
    for (long records : {0L, 1000L, 100000L}) {
        std::string bytes(12, '\0');
        for (long k = 0; k < records; ++k) bytes += Bytes(BestRecord(static_cast<int>(10 + k % 60), 30.0f, 60.0f, 90.0f));
        folder.WriteFile("pfresult.rst", bytes);
        if (records == 1000) {
            // What reading costs with and without its debug messages (four a record).
            const auto read = [](DebugOut debugOut) {
                List<BestResult> results;
                Win32ResultsFile file;
                LoadBestResults(results, file, kResultsPath, debugOut);
            };
            std::printf("reading 1000 records, debug messages sent    %10.1f us\n",
                        NanosecondsPer(20, [&] { read(SendDebugString); }, 3) / 1000.0);
            std::printf("reading 1000 records, debug messages dropped %10.1f us\n",
                        NanosecondsPer(20, [&] { read([](const char*) {}); }, 3) / 1000.0);
        }
        std::printf("construction, %6ld personal-best records   %10.1f us\n", records,
                    records >= 100000 ? ConstructionMicroseconds(1, 1) : ConstructionMicroseconds(20, 3));
    }
    folder.RemoveFile("pfresult.rst");
    long made = 0;
    for (long setups : {0L, 100L, 1000L}) {
        for (; made < setups; ++made)
            folder.WriteFile(std::to_string(made % 8) + "_setup" + std::to_string(made) + ".lsp");
        std::printf("construction, %6ld setup files            %10.1f us\n", setups,
                    ConstructionMicroseconds(setups >= 1000 ? 5 : 20, 3));
    }
    return 0;
}

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::strcmp(argv[1], "--records") == 0) return Records(argc > 2 ? argv[2] : nullptr);
        if (argc > 3 && std::strcmp(argv[1], "--loop") == 0)
            return Loop(argv[2], std::atol(argv[3]), argc > 4 ? argv[4] : nullptr);
        if (argc > 1 && std::strcmp(argv[1], "--frames") == 0) return Run(argc > 2 ? argv[2] : nullptr, true);
        return Run(argc > 1 ? argv[1] : nullptr, false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
