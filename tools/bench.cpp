// Measures what a frame of each page costs against its floor, and what
// construction costs as the game's files grow. A command, not a test:
//   bench.exe
// The floor is the same sequence of game-object calls as a frame makes, with
// every text prepared in advance: what no implementation can go below.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/TrainingPlugin.h"
#include "results/BestResults.h"
#include "testsupport/FakeGame.h"
#include "testsupport/Records.h"
#include "testsupport/TempFolder.h"
#include "text/FormatTime.h"
#include "text/TextBuilder.h"
#include "win32/Adapters.h"


namespace {

using Clock = std::chrono::steady_clock;

// The slots the plug-in never calls.
class BenchGame : public GameInterface {
public:
    // These leave sink alone, so a call to one of them would add nothing to a measured frame but
    // the call itself.
    void TOLLVANE_THISCALL NotUsed1() override {}
    void TOLLVANE_THISCALL NotUsed3() override {}
    void TOLLVANE_THISCALL NotUsed4() override {}
    void TOLLVANE_THISCALL NotUsed7() override {}
    void TOLLVANE_THISCALL NotUsed8() override {}
    void TOLLVANE_THISCALL NotUsed9() override {}
};

// A game that does next to nothing with each call, but cannot be skipped.
class NullGame final : public BenchGame {
public:
    // Unsigned, so the sum may wrap over millions of calls without undefined behaviour.
    uint32_t sink = 0;
    void TOLLVANE_THISCALL StartStage(int a, int, int, int, const char*) override { sink += static_cast<uint32_t>(a); }
    // Reads the first character, so text must point to at least a terminator; an empty text adds
    // 0.
    void TOLLVANE_THISCALL DrawText(float, float, const char* text) override { sink += static_cast<unsigned char>(text[0]); }
    void TOLLVANE_THISCALL DrawPanel(float, float, float, float) override { ++sink; }
    void TOLLVANE_THISCALL DrawHighlight(float, float, float, float) override { ++sink; }
    void TOLLVANE_THISCALL SelectFont(int f) override { sink += static_cast<uint32_t>(f); }
    void TOLLVANE_THISCALL SelectMenuColour(int c) override { sink += static_cast<uint32_t>(c); }
    void TOLLVANE_THISCALL SetTextColour(float, float, float, float) override { ++sink; }
};

// Hands each replayed call to the game object's own slot.
class SlotCalls final : public GameCalls {
public:
    explicit SlotCalls(GameInterface& game) : game_(game) {}
    void StartStage(int a, int b, int c, int d, const char* path) override { game_.StartStage(a, b, c, d, path); }
    void DrawText(float x, float y, const char* text) override { game_.DrawText(x, y, text); }
    void DrawPanel(float a, float b, float c, float d) override { game_.DrawPanel(a, b, c, d); }
    void DrawHighlight(float a, float b, float c, float d) override { game_.DrawHighlight(a, b, c, d); }
    void SelectFont(int f) override { game_.SelectFont(f); }
    void SelectMenuColour(int c) override { game_.SelectMenuColour(c); }
    void SetTextColour(float r, float g, float b, float a) override { game_.SetTextColour(r, g, b, a); }

private:
    // Held by reference: the game object must outlive this adapter.
    GameInterface& game_;
};

// Nanoseconds per run of `work`, the best of several rounds.
template <typename Work>
double NanosecondsPer(long repeats, Work work, int rounds = 5) {
    // Larger than any real timing, so the first round always replaces it.
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (long i = 0; i < repeats; ++i) work();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        // The fastest round is kept because interruptions by other programs only add time. The
        // figure still includes the loop itself, and repeats must not be 0.
        best = std::min(best, ns / static_cast<double>(repeats));
    }
    return best;
}

// One run is a creation and the destruction after it, timed together. NanosecondsPer gives
// nanoseconds, hence the division by 1000. If Create returns null, only the attempt is timed.
double ConstructionMicroseconds(long repeats, int rounds) {
    NullGame game;
    return NanosecondsPer(
               repeats,
               [&] {
                   PluginInterface* plugin = TrainingPlugin::Create(&game);
                   if (plugin) plugin->DeletingDestructor(PluginInterface::kFreeStorage);
               },
               rounds) /
           1000.0;
}

}  // namespace

// Measures the two pages first, then text composition, then construction against the number of
// records and of setup files. Returns 1 if either plug-in could not be created; exceptions pass on
// to main.
int Run() {
    std::printf("Tollvane benchmark (frame times are the best of 5 rounds)\n\n");

    // The seven-stage rally, a personal best for every stage, half the stages driven.
    TempFolder folder;
    NullGame nullGame;
    FakeGame recorder;
    // Two plug-ins are brought to the same state: this one draws to nullGame and is timed, the
    // other draws to recorder to yield the list of calls in a frame.
    TrainingPlugin* plugin = static_cast<TrainingPlugin*>(TrainingPlugin::Create(&nullGame));
    TrainingPlugin* recorded = static_cast<TrainingPlugin*>(TrainingPlugin::Create(&recorder));
    if (!plugin || !recorded) return 1;
    // Both must go through identical steps, or the recorded frame would not be the one that is
    // timed.
    for (TrainingPlugin* p : {plugin, recorded}) {
        for (int id : {20, 21, 22, 23, 24, 25, 71}) p->bestResults.push_back(BestRecord(id, 30.5f, 61.25f, 95.125f));
        p->DrawMenuPage();
        p->HandleMenuInput(0, false, false, false, false, true);  // Great Britain
        p->DrawMenuPage();
        // Three results here and one below make four of the seven stages. Against the best of
        // 95.125 s, 94.5 is 0.625 s faster and 96.75 is 1.625 s slower, so gains and losses both
        // occur; 0 is a stage not finished.
        const float times[] = {94.5f, 96.75f, 0.0f};
        for (float t : times) {
            p->HandleMenuInput(0, false, false, false, false, true);
            p->RecordStageResult(30.0f, 61.0f, t, 0);
        }
        p->HandleMenuInput(0, false, false, false, false, true);
        p->RecordStageResult(29.0f, 60.0f, 93.25f, 0);
    }

    // The member pointer lets one loop record and time either page.
    struct Page {
        const char* name;
        void (TrainingPlugin::*draw)();
    };
    const Page pages[] = {{"menu page (rally menu, 7 stages)", &TrainingPlugin::DrawMenuPage},
                          {"results page", &TrainingPlugin::DrawResultsPage}};
    for (const Page& page : pages) {
        // Drops the calls made during the preparation or for the previous page, so that made holds
        // exactly one frame.
        recorder.record.Clear();
        (recorded->*page.draw)();
        const std::vector<GameCall> frame = recorder.record.made;
        SlotCalls floorCalls(nullGame);
        // Nothing changes between the draws, so this is the cost of repeating an unchanged page.
        const double drawn = NanosecondsPer(200000, [&] { (plugin->*page.draw)(); });
        // The replay ends in the same nullGame as the timed plug-in, so both figures contain the
        // same work inside the slots.
        const double floor = NanosecondsPer(200000, [&] { Replay(floorCalls, frame); });
        // A frame of 300 ns over a floor of 100 ns prints a ratio of 3.0; the part above 1 is the
        // plug-in's own work.
        std::printf("%-34s %4zu game calls  %8.0f ns/frame  floor %6.0f ns  ratio %5.1f\n", page.name,
                    frame.size(), drawn, floor, drawn / floor);
    }

    // Where a frame's time goes: its text composition.
    char text[256];
    char time[kTimeTextSize];
    // Volatile makes each run load the value anew, so the compiler cannot work out the text for a
    // constant in advance. With the sign shown, 95.125 gives "+01:35.125".
    volatile float seconds = 95.125f;
    const double compose = NanosecondsPer(200000, [&] { TextBuilder(text).Add(3).Add(") ").Add("Britain 3"); });
    const double formatTime = NanosecondsPer(200000, [&] { FormatTime(time, seconds, true); });
    std::printf("\none row text (TextBuilder)               %6.0f ns\n", compose);
    std::printf("one FormatTime                           %6.0f ns\n", formatTime);
    std::printf("\n");
    // The game objects are locals declared before the plug-ins and are still alive here.
    plugin->DeletingDestructor(PluginInterface::kFreeStorage);
    recorded->DeletingDestructor(PluginInterface::kFreeStorage);

    // Construction as the files grow.
    for (long records : {0L, 1000L, 100000L}) {
        // Twelve zero bytes stand before the first record; with 0 records they are the whole file.
        std::string bytes(12, '\0');
        for (long k = 0; k < records; ++k) {
            // The ids run from 10 to 69 and then repeat: k = 59 gives 69 and k = 60 gives 10
            // again.
            BestResult r = BestRecord(static_cast<int>(10 + k % 60), 30.0f, 60.0f, 90.0f);
            // Appends the record as it lies in memory, so the file follows the layout of
            // BestResult.
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        folder.WriteFile("pfresult.rst", bytes);
        if (records == 1000) {
            // What reading costs with and without its debug messages (four a record).
            const auto read = [](DebugOut debugOut) {
                // A new vector for each run, so every read starts empty and pays for its own
                // growth.
                std::vector<BestResult> results;
                Win32ResultsFile file;
                LoadBestResults(results, file, debugOut);
            };
            std::printf("reading 1000 records, debug messages sent    %10.1f us\n",
                        NanosecondsPer(20, [&] { read(SendDebugString); }, 3) / 1000.0);
            std::printf("reading 1000 records, debug messages dropped %10.1f us\n",
                        NanosecondsPer(20, [&] { read([](const char*) {}); }, 3) / 1000.0);
        }
        // At 100000 records a single construction is timed, so that figure is one sample and not
        // the best of three rounds.
        std::printf("construction, %6ld personal-best records   %10.1f us\n", records,
                    records >= 100000 ? ConstructionMicroseconds(1, 1) : ConstructionMicroseconds(20, 3));
    }
    // Without the results file, the series below varies only in its number of setup files.
    folder.RemoveFile("pfresult.rst");
    // Lives outside the loop because the files add up: the second pass writes 100 and the third
    // only the 900 still lacking. Number 13 becomes "5_setup13.lsp".
    long made = 0;
    for (long setups : {0L, 100L, 1000L}) {
        for (; made < setups; ++made)
            folder.WriteFile(std::to_string(made % 8) + "_setup" + std::to_string(made) + ".lsp");
        std::printf("construction, %6ld setup files            %10.1f us\n", setups,
                    ConstructionMicroseconds(setups >= 1000 ? 5 : 20, 3));
    }
    return 0;
}

// Catching here makes the stack unwind, so the destructors of Run's locals, the temporary folder
// among them, run on a failure too; for an uncaught exception the language does not promise that.
int main() {
    try {
        return Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
