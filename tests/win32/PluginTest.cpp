/*
 * Builds the plugin on a FakeGame, drives it through the host's calls and checks its state, its
 * drawing, its allocations and the files it leaves open. Each test makes its TempFolder first,
 * because construction looks there for setup files and results. The allocation tests read
 * alloc::Live() before construction and expect the same number once the object is gone. Tests that
 * compare drawing clear game.record.calls beforehand, so the log holds only the pages in question.
 */
#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/FakeGame.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "plugin/TrainingPlugin.h"
#include "win32/Adapters.h"

namespace {

// The flag makes the call free the object's memory as well as run its destructor; with 0 the
// memory stays with the caller. The pointer is dead afterwards.
void Destroy(PluginInterface* plugin) { plugin->DeletingDestructor(PluginInterface::kFreeStorage); }

// Gives the concrete type so that tests can read state. A null from the factory stays null through
// the cast, so callers can still check for it.
TrainingPlugin* Create(FakeGame& game) {
    return static_cast<TrainingPlugin*>(TrainingPlugin::Create(&game));
}

}  // namespace

TEST(Plugin, StartValuesAfterConstruction) {
    TempFolder folder(false);  // neither setup files nor a results file in reach
    FakeGame game;
    TrainingPlugin* plugin = Create(game);
    ASSERT_NE(plugin, nullptr);
    EXPECT_FALSE(plugin->state.inRally);
    EXPECT_EQ(plugin->state.mainCursor, 0);
    EXPECT_EQ(plugin->state.rallyCursor, 0);
    EXPECT_EQ(plugin->state.carIndex, 0);
    EXPECT_EQ(plugin->state.weather, 0);
    EXPECT_EQ(plugin->state.tyre, 3);
    EXPECT_EQ(plugin->state.stageCursor, 0);
    EXPECT_EQ(plugin->state.rowCount, 6);
    EXPECT_EQ(plugin->state.rallyIndex, -1);
    EXPECT_EQ(plugin->state.lastStage, -1);
    EXPECT_TRUE(plugin->state.bestResults.Empty());
    ASSERT_EQ(plugin->state.rallies.Count(), 6);
    for (const RallyEntry& rally : plugin->state.rallies) {
        EXPECT_EQ(rally.totalTime, 0.0f);
        EXPECT_FALSE(rally.retired);
        for (const StageEntry& stage : rally.stages) {
            EXPECT_FALSE(stage.driven);
            EXPECT_EQ(stage.weatherUsed, -1);
            EXPECT_EQ(stage.stageTime, 0.0f);
        }
    }
    for (int slot = 0; slot < kCarSlots; ++slot) {
        EXPECT_EQ(plugin->state.cars[slot].setupChoice, -1);
        EXPECT_STREQ(plugin->state.cars[slot].title, CarTitle(slot));
        EXPECT_TRUE(plugin->state.cars[slot].setupFiles.Empty());
    }
    EXPECT_EQ(game.record.calls.size(), 0u) << "construction draws nothing";
    Destroy(plugin);
}

TEST(Plugin, TitleIsTheSameTextEveryTime) {
    TempFolder folder;
    FakeGame game;
    PluginInterface* plugin = TrainingPlugin::Create(&game);
    const char* first = plugin->GetMenuTitle();
    EXPECT_STREQ(first, "Quenmoor");
    plugin->DrawMenuPage();
    // Compares addresses, not characters: drawing a page must not move or rebuild the title.
    EXPECT_EQ(plugin->GetMenuTitle(), first);
    Destroy(plugin);
}

// Construction fails at every allocation it makes in turn: the factory gives
// null each time and every allocation made so far is released.
TEST(Plugin, FailedConstructionReleasesEverything) {
    TempFolder folder;
    for (const char* name : {"0_a.lsp", "0_b.lsp", "3_gravel.lsp", "7_snow.lsp"}) folder.WriteFile(name);
    // A file of 64 bytes: 12 of header, then one 52-byte record that starts with id 10, low byte
    // first. The length 4 is given because the literal contains zero bytes.
    std::string best(12, '\0');
    best += std::string("\x0a\0\0\0", 4) + std::string(48, '\x01');
    folder.WriteFile("pfresult.rst", best);

    FakeGame game;
    const long before = alloc::Live();
    const long madeBefore = alloc::Made();
    PluginInterface* whole = TrainingPlugin::Create(&game);
    ASSERT_NE(whole, nullptr);
    // Counted on a build that succeeds, so the loop below fails each of its allocations once. The
    // sum checked next, 13, is only a lower bound: a much smaller count would mean that the files
    // were not read and the loop tested little.
    const long allocations = alloc::Made() - madeBefore;
    EXPECT_GE(allocations, 1 + 1 + 6 + 4 + 1) << "object, rally list, stage lists, names, results";
    Destroy(whole);
    EXPECT_EQ(alloc::Live(), before);

    for (long n = 1; n <= allocations; ++n) {
        alloc::FailAt(n);
        PluginInterface* plugin = TrainingPlugin::Create(&game);
        // Shows that allocation n was reached; otherwise a null plugin could have some other
        // cause.
        EXPECT_TRUE(alloc::Failed()) << "allocation " << n;
        alloc::FailAt(0);
        EXPECT_EQ(plugin, nullptr) << "allocation " << n;
        EXPECT_EQ(alloc::Live(), before) << "allocation " << n;
        EXPECT_TRUE(SavedGamesFree()) << "a search left open at allocation " << n;
        EXPECT_TRUE(ResultsWritable()) << "the results file left open at allocation " << n;
    }
}

TEST(Plugin, DestroyingWithoutFreeingRunsTheDestructorOnly) {
    TempFolder folder;
    folder.WriteFile("2_x.lsp");
    FakeGame game;
    // The object lives in this array, so the destructor call must get 0: freeing the array as heap
    // memory would be an error. BuildTrainingState gives the object heap blocks, which the
    // destructor alone then has to release.
    alignas(TrainingPlugin) unsigned char storage[sizeof(TrainingPlugin)];
    const long before = alloc::Live();
    auto* plugin = new (storage) TrainingPlugin(&game);
    Win32FolderSearch folders;
    Win32ResultsFile results;
    ASSERT_TRUE(BuildTrainingState(plugin->state, folders, results, [](const char*) {}));
    EXPECT_GT(alloc::Live(), before);
    EXPECT_EQ(plugin->DeletingDestructor(0), plugin);
    EXPECT_EQ(alloc::Live(), before);
}

// What the pages draw after a short run: the yardstick for "changes nothing".
static CallLog EveryPage(PluginInterface& plugin, FakeGame& game) {
    game.record.calls.clear();
    plugin.DrawMenuPage();
    plugin.DrawResultsPage();
    return game.record.calls;
}

TEST(Plugin, UnusedSlotsChangeNothing) {
    TempFolder folder;
    FakeGame game;
    PluginInterface* plugin = TrainingPlugin::Create(&game);
    plugin->DrawMenuPage();
    plugin->HandleMenuInput(0, false, true, false, false, true);  // enter the second rally
    plugin->HandleMenuInput(0, false, false, false, false, true);
    plugin->RecordStageResult(30.5f, 61.0f, 95.25f, 0);
    // Taken after a stage result is recorded, so that a change to the times or to the selected
    // rally would show in the second log too.
    const CallLog before = EveryPage(*plugin, game);
    const int values[] = {0, 1, -1, 0x7FFFFFFF, static_cast<int>(0x80000000u), 27};
    for (int v : values) {
        plugin->OnHostEventA(v);
        plugin->OnHostEventB(v, -v, v ^ 0x5555);
        plugin->OnHostEventC(~v, v, 3);
    }
    EXPECT_EQ(EveryPage(*plugin, game), before);
    EXPECT_EQ(game.unusedSlotCalls, 0);
    Destroy(plugin);
}

TEST(Plugin, TwoObjectsAreIndependent) {
    TempFolder folder;
    FakeGame gameA, gameB;
    PluginInterface* a = TrainingPlugin::Create(&gameA);
    PluginInterface* b = TrainingPlugin::Create(&gameB);
    ASSERT_TRUE(a && b);
    a->DrawMenuPage();
    a->HandleMenuInput(0, false, false, false, false, true);  // a enters its first rally
    // Drops what a's own calls drew, so a size of 0 below means that b's draw did not reach gameA.
    gameA.record.calls.clear();
    gameB.record.calls.clear();
    b->DrawMenuPage();
    EXPECT_EQ(gameA.record.calls.size(), 0u) << "b draws on its own game object";
    EXPECT_EQ(gameB.record.calls.at(3), "DrawText(73, 49, \"Quenmoor\")") << "b is still in the list";
    Destroy(a);
    // With a destroyed, b must still draw its title as the fourth call; this would fail if the two
    // shared storage.
    gameB.record.calls.clear();
    b->DrawMenuPage();
    EXPECT_EQ(gameB.record.calls.at(3), "DrawText(73, 49, \"Quenmoor\")");
    Destroy(b);
}

// Once the object is built, nothing of the game's files is held: the results
// file can be written and SavedGames opened exclusively, as after destroying.
TEST(Plugin, HoldsNoFileOnceBuilt) {
    TempFolder folder;
    for (const char* name : {"0_a.lsp", "2_b.lsp", "7_c.lsp"}) folder.WriteFile(name);
    folder.WriteFile("pfresult.rst", HeaderBytes() + RecordBytes(10) + RecordBytes(11));
    FakeGame game;
    PluginInterface* plugin = TrainingPlugin::Create(&game);
    ASSERT_NE(plugin, nullptr);
    // Two records in the list prove that the results file was opened and read, without which the
    // checks for open files would show nothing.
    EXPECT_EQ(static_cast<TrainingPlugin*>(plugin)->state.bestResults.Count(), 2);
    EXPECT_TRUE(ResultsWritable());
    EXPECT_TRUE(SavedGamesFree());
    Destroy(plugin);
    EXPECT_TRUE(ResultsWritable());
    EXPECT_TRUE(SavedGamesFree());
}
