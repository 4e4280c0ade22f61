/*
 * Puts the plugin under load: thousands of objects in turn, results files of random bytes, and a
 * folder of a thousand setup files. The random tests use fixed seeds, so every run sees the same
 * input and a failure can be repeated. Exercise takes a fresh plugin through both pages and
 * reports the longest text, which must stay within 255 characters.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/AllocationCounter.h"
#include "support/FakeGame.h"
#include "support/TempFolder.h"
#include "plugin/TrainingPlugin.h"

namespace {

void Destroy(PluginInterface* plugin) { plugin->DeletingDestructor(PluginInterface::kFreeStorage); }

// Draws both pages in both modes and drives a stage; returns the longest
// text drawn (not the longest log line, which quotes and cuts it).
size_t Exercise(PluginInterface& plugin, FakeGame& game) {
    plugin.DrawMenuPage();
    // The last argument is the enter key: this press opens the selected rally, and the one after
    // the next draw starts a stage, so that the result recorded below has a stage to belong to.
    plugin.HandleMenuInput(0, false, false, false, false, true);
    plugin.DrawMenuPage();
    plugin.HandleMenuInput(0, false, false, false, false, true);
    plugin.RecordStageResult(30.0f, 60.0f, 90.0f, 0);
    plugin.DrawResultsPage();
    plugin.DrawMenuPage();
    // The log is not cleared first, so the maximum also covers whatever was drawn on this game
    // before the call.
    size_t longest = 0;
    for (const GameCall& call : game.record.made)
        if (call.kind == GameCall::kText) longest = std::max(longest, call.text.size());
    return longest;
}

}  // namespace

TEST(Robustness, ManyObjectsReleaseEverything) {
    TempFolder folder;
    for (const char* name : {"0_a.lsp", "1_b.lsp", "1_c.lsp"}) folder.WriteFile(name);
    folder.WriteFile("pfresult.rst", std::string(12, '\0') + std::string("\x0b\0\0\0", 4) + std::string(48, '\x02'));
    FakeGame game;
    const long before = alloc::Live();
    for (int cycle = 0; cycle < 10000; ++cycle) {
        PluginInterface* plugin = TrainingPlugin::Create(&game);
        ASSERT_NE(plugin, nullptr);
        // Draws in 10 of the 10000 cycles, which keeps the call log short.
        if (cycle % 1000 == 0) plugin->DrawMenuPage();
        Destroy(plugin);
    }
    EXPECT_EQ(alloc::Live(), before);
}

// Results files of random bytes and random lengths: construction succeeds and
// the pages draw; records are never more than the file holds.
TEST(Robustness, RandomResultsFiles) {
    for (unsigned seed : {1u, 2u, 3u, 99u, 20261230u}) {
        std::mt19937 random(seed);
        for (int file = 0; file < 20; ++file) {
            TempFolder folder;
            std::string bytes(random() % 4000, '\0');
            for (char& b : bytes) b = static_cast<char>(random());
            // Some files use catalogue ids, so that their times reach the pages.
            for (size_t at = 12; file % 2 == 0 && at + 4 <= bytes.size(); at += 52)
                bytes[at] = static_cast<char>(10 + random() % 6), bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0;
            folder.WriteFile("pfresult.rst", bytes);
            FakeGame game;
            PluginInterface* plugin = TrainingPlugin::Create(&game);
            ASSERT_NE(plugin, nullptr);
            const size_t records = static_cast<size_t>(static_cast<TrainingPlugin*>(plugin)->state.bestResults.Count());
            // Only whole records may count: 115 bytes leave 103 after the header, which is one
            // record and a rest of 51. Files under 12 bytes need their own case, since the
            // unsigned subtraction would wrap to a huge number.
            EXPECT_LE(records, bytes.size() < 12 ? 0 : (bytes.size() - 12) / 52);
            EXPECT_LE(Exercise(*plugin, game), 255u) << "seed " << seed;
            EXPECT_EQ(game.unusedSlotCalls, 0);
            Destroy(plugin);
        }
    }
}

TEST(Robustness, AThousandSetupFiles) {
    TempFolder folder;
    std::mt19937 random(5);
    size_t forCars = 0;    // slots 8 and 9 are nobody's
    size_t longest = 0;    // of the labels of car 0
    for (int i = 0; i < 1000; ++i) {
        const unsigned slot = random() % 10;
        const size_t zs = random() % 200;
        // The running number keeps names unique even when slot and padding repeat, so no file
        // overwrites another and the counts hold.
        std::string name = std::to_string(slot) + "_" + std::to_string(i) + std::string(zs, 'z') + ".lsp";
        folder.WriteFile(name);
        forCars += slot < 8;
        // Takes off the slot prefix and the extension: "0_17zz.lsp" has 10 characters and its
        // label "17zz" has 4.
        if (slot == 0) longest = std::max(longest, name.size() - 2 - 4);
    }
    FakeGame game;
    PluginInterface* plugin = TrainingPlugin::Create(&game);
    ASSERT_NE(plugin, nullptr);
    size_t listed = 0;
    for (const CarEntry& car : static_cast<TrainingPlugin*>(plugin)->state.cars) listed += static_cast<size_t>(car.setupFiles.Count());
    EXPECT_EQ(listed, forCars);
    // Walk car 0's setups round once, drawing each.
    plugin->DrawMenuPage();
    plugin->HandleMenuInput(0, false, false, false, false, true);
    plugin->DrawMenuPage();
    for (int i = 0; i < 4; ++i) plugin->HandleMenuInput(0, false, true, false, false, false);
    // About a tenth of the files, some hundred, fall to slot 0, so 130 steps are meant to pass
    // every choice. Each step is drawn because only drawn text reaches the log.
    for (int i = 0; i < 130; ++i) {
        plugin->HandleMenuInput(0, false, false, false, true, false);
        plugin->DrawMenuPage();
    }
    // Looks only at texts that begin with "Setup: ", whose 7 characters are added to the longest
    // label below.
    size_t longestSetupRow = 0;
    for (const GameCall& call : game.record.made)
        if (call.kind == GameCall::kText && call.text.rfind("Setup: ", 0) == 0)
            longestSetupRow = std::max(longestSetupRow, call.text.size());
    EXPECT_EQ(longestSetupRow, 7u + longest) << "every choice of car 0 was drawn, none cut";
    EXPECT_LE(Exercise(*plugin, game), 255u);
    Destroy(plugin);
}
