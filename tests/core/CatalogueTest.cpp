/*
 * Pins the fixed tables of rallies, stages, cars, tyres and weathers to values written out here.
 * BuildRallyCatalogue fills a list whose order, ids and titles are compared with those values, and
 * StageTitle must agree with it on which ids exist. Lookups are also tried just outside their
 * ranges, where titles come back null and tyre and weather names come back as "?".
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/Catalogue.h"

TEST(Catalogue, SixRalliesInOrderWithTheirStages) {
    List<RallyEntry> rallies;
    ASSERT_TRUE(BuildRallyCatalogue(rallies));
    struct Row {
        const char* country;
        std::vector<int> ids;
    };
    const Row expected[] = {
        {"Great Britain", {20, 21, 22, 23, 24, 25, 71}}, {"Japan", {51, 52, 53, 54, 55, 56}},
        {"Finland", {10, 11, 12, 13, 14, 15}},          {"USA", {61, 62, 63, 64, 65, 66}},
        {"France", {41, 42, 43, 44, 45, 46}},           {"Australia", {31, 32, 33, 34, 35, 36}},
    };
    ASSERT_EQ(rallies.Count(), 6);
    std::set<std::string> titles;
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(rallies[i].country, expected[i].country);
        // Stops the test on a wrong count, since the loop below indexes ids by the catalogue's own
        // stage count.
        ASSERT_EQ(static_cast<size_t>(rallies[i].stages.Count()), expected[i].ids.size());
        for (int j = 0; j < rallies[i].stages.Count(); ++j) {
            const StageEntry& stage = rallies[i].stages[j];
            EXPECT_EQ(stage.stageId, expected[i].ids[j]);
            ASSERT_NE(stage.title, nullptr);
            // Compares pointers, not text: the entry holds the very string that StageTitle
            // returns.
            EXPECT_EQ(stage.title, StageTitle(stage.stageId));
            EXPECT_FALSE(stage.driven);
            titles.insert(stage.title);
        }
    }
    // The set drops duplicates, so 7 + 5 * 6 = 37 stages leave 37 titles only if no two match.
    EXPECT_EQ(titles.size(), 37u) << "every stage has a title of its own";
}

// Each rally owns its own stage list: a change to one stage shows nowhere else.
TEST(Catalogue, EachRallyOwnsItsStages) {
    List<RallyEntry> rallies;
    ASSERT_TRUE(BuildRallyCatalogue(rallies));
    rallies[0].stages[0].driven = true;
    rallies[0].stages[0].stageTime = 12.5f;
    int changed = 0;
    // A stage adds 1 even with both fields changed; a first stage shared by all six rallies would
    // give 6.
    for (const RallyEntry& rally : rallies)
        for (const StageEntry& stage : rally.stages) changed += stage.driven || stage.stageTime != 0.0f;
    EXPECT_EQ(changed, 1);
}

TEST(Catalogue, StageTitleKnowsExactlyTheCatalogueIds) {
    std::set<int> ids = {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 71, 31, 32, 33, 34, 35, 36,
                         41, 42, 43, 44, 45, 46, 51, 52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 66};
    // The range also crosses the gaps between rallies, such as 16 to 19 and 26 to 30.
    for (int id = -5; id <= 80; ++id)
        EXPECT_EQ(StageTitle(id) != nullptr, ids.count(id) == 1) << "stage id " << id;
    EXPECT_EQ(StageTitle(0x7FFFFFFF), nullptr);
    // The least int, written as a subtraction because 0x80000000 would be an unsigned literal.
    EXPECT_EQ(StageTitle(-0x7FFFFFFF - 1), nullptr);
}

TEST(Catalogue, NameTables) {
    std::set<std::string> cars;
    for (int slot = 0; slot < 8; ++slot) {
        // Must stop here on null, as a std::string cannot be made from a null pointer.
        ASSERT_NE(CarTitle(slot), nullptr);
        cars.insert(CarTitle(slot));
    }
    EXPECT_EQ(cars.size(), 8u);
    EXPECT_EQ(CarTitle(8), nullptr);
    EXPECT_EQ(CarTitle(-1), nullptr);

    const char* tyres[] = {"Tarmac dry", "Tarmac intermediate", "Tarmac wet", "Gravel dry",
                           "Gravel intermediate", "Gravel wet", "Snow"};
    for (int code = 0; code < 7; ++code) EXPECT_STREQ(TyreName(code), tyres[code]);
    const char* weathers[] = {"Dry", "Random", "Wet"};
    for (int code = 0; code < 3; ++code) EXPECT_STREQ(WeatherName(code), weathers[code]);
    for (int code : {7, -1, 100, -0x7FFFFFFF - 1}) EXPECT_STREQ(TyreName(code), "?");
    for (int code : {3, -1, 100}) EXPECT_STREQ(WeatherName(code), "?");
}
