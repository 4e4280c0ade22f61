#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "catalogue/CarSetups.h"

namespace {

struct Scan {
    CarEntry cars[kCarSlots];
    Scan() { ScanCarSetups(cars); }
};

// The platform's own listing, to show that the scan keeps its order.
std::vector<std::string> PlatformOrder(const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

}  // namespace

TEST(CarSetups, EachSlotListsItsOwnFiles) {
    TempFolder folder;
    for (const char* name : {"3_a.lsp", "3_b.lsp", "4_c.lsp", "12_rally.lsp", "5.lsp", "6_x.txt", "x3_y.lsp"})
        folder.WriteFile(name);
    folder.MakeFolder("2_old.lsp");  // a folder is listed like a file
    Scan scan;
    std::vector<std::string> slot3 = scan.cars[3].setupFiles;
    std::sort(slot3.begin(), slot3.end());
    EXPECT_EQ(slot3, (std::vector<std::string>{"3_a.lsp", "3_b.lsp"}));
    EXPECT_EQ(scan.cars[4].setupFiles, std::vector<std::string>{"4_c.lsp"});
    EXPECT_EQ(scan.cars[1].setupFiles, std::vector<std::string>{"12_rally.lsp"});
    EXPECT_EQ(scan.cars[2].setupFiles, std::vector<std::string>{"2_old.lsp"});
    EXPECT_EQ(scan.cars[5].setupFiles, std::vector<std::string>{"5.lsp"});
    for (int slot : {0, 6, 7}) EXPECT_TRUE(scan.cars[slot].setupFiles.empty()) << slot;
    for (int slot = 0; slot < kCarSlots; ++slot) {
        EXPECT_EQ(scan.cars[slot].setupChoice, -1);
        EXPECT_STREQ(scan.cars[slot].title, CarTitle(slot));
    }
}

TEST(CarSetups, KeepsTheSearchOrderAndItsCaseRules) {
    TempFolder folder;
    for (const char* name : {"7_zeta.lsp", "7_alpha.lsp", "7_MIX.LSP", "7_mid.lsp", "7_beta.Lsp"})
        folder.WriteFile(name);
    Scan scan;
    EXPECT_EQ(scan.cars[7].setupFiles, PlatformOrder("SavedGames\\7*.lsp"));
    EXPECT_EQ(scan.cars[7].setupFiles.size(), 5u);
}

TEST(CarSetups, NoSavedGamesFolder) {
    TempFolder folder(false);
    Scan scan;
    for (const CarEntry& car : scan.cars) {
        EXPECT_TRUE(car.setupFiles.empty());
        EXPECT_EQ(car.setupChoice, -1);
    }
}

// A name is kept when "SavedGames\" and the name fit a MAX_PATH path.
TEST(CarSetups, NamesTooLongForThePathAreSkipped) {
    TempFolder folder;
    auto name = [](size_t length) { return "1_" + std::string(length - 6, 'n') + ".lsp"; };
    for (size_t length : {246u, 248u, 249u, 255u}) folder.WriteFile(name(length));
    ASSERT_EQ(PlatformOrder("SavedGames\\1*.lsp").size(), 4u) << "the search lists all four";
    Scan scan;
    std::vector<size_t> kept;
    for (const std::string& file : scan.cars[1].setupFiles) kept.push_back(file.size());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<size_t>{246u, 248u}));

    // The longest kept name still gives a whole path and a label that fits row 4.
    CarEntry& car = scan.cars[1];
    car.setupChoice = static_cast<int>(std::find(car.setupFiles.begin(), car.setupFiles.end(), name(248)) -
                                       car.setupFiles.begin());
    char path[kPathSize];
    char label[kLabelSize];
    EXPECT_EQ(std::string(SetupPath(car, path)), "SavedGames\\" + name(248));
    EXPECT_EQ(std::string(SetupLabel(car, label)), std::string(242, 'n'));
}

TEST(CarSetups, LabelsAndPaths) {
    struct Case {
        const char* name;
        const char* label;
    };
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
        car.setupFiles = {"other.lsp", c.name};
        car.setupChoice = 1;
        char label[kLabelSize];
        char path[kPathSize];
        EXPECT_STREQ(SetupLabel(car, label), c.label) << c.name;
        EXPECT_EQ(std::string(SetupPath(car, path)), std::string("SavedGames\\") + c.name);
    }
    CarEntry none;
    none.setupFiles = {"3_a.lsp"};
    char label[kLabelSize];
    char path[kPathSize];
    EXPECT_STREQ(SetupLabel(none, label), "Default");
    EXPECT_EQ(SetupPath(none, path), nullptr);
}
