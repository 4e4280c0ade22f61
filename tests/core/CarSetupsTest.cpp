/*
 * Checks how saved setup files are sorted into per-car lists, and how a chosen one becomes a label
 * and a path. The scanning tests fill a FakeFolder, pass it to Scan, then read both the car
 * entries and the fake's own record of patterns, searches, closes and misuse. The last test builds
 * its entries by hand, with setupChoice as an index into setupFiles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CarSetups.h"
#include "support/FakePorts.h"
#include "support/Lists.h"

namespace {


// A gtest ASSERT cannot be used in a constructor, so a failed scan is reported and the test still
// runs on.
struct Scan {
    CarEntry cars[kCarSlots];
    explicit Scan(FakeFolder& folder) { EXPECT_TRUE(ScanCarSetups(cars, folder)); }
};

}  // namespace

TEST(CarSetups, EachSlotListsItsOwnEntriesInSearchOrder) {
    FakeFolder folder;
    folder.entries = {"3_b.lsp", "4_c.lsp", "3_a.lsp", "12_rally.lsp", "5.lsp", "6_x.txt",
                      "x3_y.lsp", "2_old.lsp", "7_MIX.LSP", "3_a.lsp"};
    Scan scan(folder);
    EXPECT_EQ(NamesOf(scan.cars[3].setupFiles), (NameList{"3_b.lsp", "3_a.lsp", "3_a.lsp"})) << "unsorted, twice is twice";
    EXPECT_EQ(NamesOf(scan.cars[4].setupFiles), (NameList{"4_c.lsp"}));
    EXPECT_EQ(NamesOf(scan.cars[1].setupFiles), (NameList{"12_rally.lsp"})) << "the digit may be followed by more";
    EXPECT_EQ(NamesOf(scan.cars[2].setupFiles), (NameList{"2_old.lsp"}));
    EXPECT_EQ(NamesOf(scan.cars[5].setupFiles), (NameList{"5.lsp"}));
    EXPECT_EQ(NamesOf(scan.cars[7].setupFiles), (NameList{"7_MIX.LSP"}));
    // Slot 6 stays empty because 6_x.txt has another extension; x3_y.lsp reaches no slot, as its
    // digit is not first.
    for (int slot : {0, 6}) EXPECT_TRUE(scan.cars[slot].setupFiles.Empty()) << slot;
    for (int slot = 0; slot < kCarSlots; ++slot) {
        EXPECT_EQ(scan.cars[slot].setupChoice, -1);
        EXPECT_STREQ(scan.cars[slot].title, CarTitle(slot));
        EXPECT_EQ(folder.patterns.at(slot), "SavedGames\\" + std::to_string(slot) + "*.lsp");
    }
    EXPECT_EQ(folder.closes, folder.searches) << "every search that found something is closed";
    EXPECT_EQ(folder.misuse, 0);
}

TEST(CarSetups, NoFolderAndAFailedListing) {
    FakeFolder none;
    none.exists = false;
    Scan empty(none);
    for (const CarEntry& car : empty.cars) {
        EXPECT_TRUE(car.setupFiles.Empty());
        EXPECT_EQ(car.setupChoice, -1);
    }
    // Each slot is still searched, but a search that finds nothing leaves nothing to close.
    EXPECT_EQ(none.patterns.size(), 8u);
    EXPECT_EQ(none.closes, 0);
    EXPECT_EQ(none.misuse, 0);

    // A failed Next ends that slot's listing with the names found so far.
    FakeFolder failing;
    failing.entries = {"0_a.lsp", "0_b.lsp", "0_c.lsp", "1_d.lsp"};
    // The first Next gives 0_b.lsp and the second fails, so 0_c.lsp is lost; slot 1 is still
    // listed.
    failing.failNextAt = 2;
    Scan partial(failing);
    EXPECT_EQ(NamesOf(partial.cars[0].setupFiles), (NameList{"0_a.lsp", "0_b.lsp"}));
    EXPECT_EQ(NamesOf(partial.cars[1].setupFiles), (NameList{"1_d.lsp"}));
    EXPECT_EQ(failing.closes, 2);
    EXPECT_EQ(failing.misuse, 0);
}

// A name is kept when "SavedGames\" and the name fit a MAX_PATH path.
TEST(CarSetups, NamesTooLongForThePathAreSkipped) {
    auto name = [](size_t length) { return "1_" + std::string(length - 6, 'n') + ".lsp"; };
    FakeFolder folder;
    // The folder prefix takes 11 characters, so a name of 248 and the terminator make exactly 260;
    // 249 would need 261.
    for (size_t length : {246u, 248u, 249u, 255u, 400u}) folder.entries.push_back(name(length));
    Scan scan(folder);
    EXPECT_EQ(NamesOf(scan.cars[1].setupFiles), (NameList{name(246), name(248)}));

    // The longest kept name still gives a whole path and a label that fits row 4.
    CarEntry& car = scan.cars[1];
    car.setupChoice = 1;
    char path[kPathSize];
    char label[kLabelSize];
    EXPECT_EQ(std::string(SetupPath(car, path)), "SavedGames\\" + name(248));
    // 248 less two for "1_" and four for ".lsp".
    EXPECT_EQ(std::string(SetupLabel(car, label)), std::string(242, 'n'));
}

TEST(CarSetups, LabelsAndPaths) {
    struct Case {
        const char* name;
        const char* label;
    };
    // A label starts after the first underscore, or at the name's start without one, and stops at
    // the last dot if that comes later: 3_my_setup.wet.lsp keeps its second underscore and its
    // first dot.
    const Case cases[] = {
        {"3_gravel.lsp", "gravel"},
        {"3_my_setup.wet.lsp", "my_setup.wet"},
        {"3setup.lsp", "3setup"},
        {"3.lsp", "3"},
        {"3_.lsp", ""},
        {"3.old_x", "x"},          // the last dot lies before the underscore
        {"3_no_dot", "no_dot"},
        {"6_tarmac.lsp", "tarmac"},
    };
    for (const Case& c : cases) {
        CarEntry car;
        SetNames(car.setupFiles, {"other.lsp", c.name});
        car.setupChoice = 1;
        char label[kLabelSize];
        char path[kPathSize];
        EXPECT_STREQ(SetupLabel(car, label), c.label) << c.name;
        EXPECT_EQ(std::string(SetupPath(car, path)), std::string("SavedGames\\") + c.name);
    }
    CarEntry none;
    SetNames(none.setupFiles, {"3_a.lsp"});
    char label[kLabelSize];
    char path[kPathSize];
    EXPECT_STREQ(SetupLabel(none, label), "Default");
    EXPECT_EQ(SetupPath(none, path), nullptr);
}
