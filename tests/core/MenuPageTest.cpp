/*
 * Draws menu pages into a log of calls and compares the log, call by call, with the expected
 * texts, colours and positions. MenuFrame yields one frame as a CallLog: the rally list when no
 * rally is entered, otherwise the rally menu followed by its stage table. WithBanner and TableOf
 * add or cut the closing lines that each frame shares, so a test can name only the part it is
 * about. Order matters throughout, since a colour or font call applies to the text drawn after it,
 * and many checks pick calls by index. The last test swaps the log for a counting sink to measure
 * allocations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/AllocationCounter.h"
#include "support/Fixtures.h"

namespace {

// TableOf cuts exactly three calls off the end of a frame, so a change in the number of entries
// here must be made there too.
const char* const kBanner[] = {"SelectMenuColour(3)", "SelectFont(0)",
                               "DrawText(10, 450, \"Tollvane plugin v0.2 by quillfen\")"};

// Takes the log by value, so the expected list can be written in place and extended without
// touching the caller's copy.
CallLog WithBanner(CallLog calls) {
    calls.insert(calls.end(), std::begin(kBanner), std::end(kBanner));
    return calls;
}

// The stage table's lines of one frame, from the first stage row to the total.
CallLog TableOf(const CallLog& frame) {
    // rfind from position 0 can match only at the start, so this is a prefix test: any stage name
    // at x 20, y 250 marks the first row.
    auto first = std::find_if(frame.begin(), frame.end(),
                              [](const std::string& c) { return c.rfind("DrawText(20, 250,", 0) == 0; });
    // A frame without a stage table, such as the rally list, gives an empty log; stepping back
    // from the end would otherwise return unrelated calls.
    if (first == frame.end()) return {};
    return CallLog(first - 1, frame.end() - 3);  // from its colour call, without the banner
}

// Matches the whole call text, coordinates included, so a right label at a wrong height does not
// count.
bool Has(const CallLog& frame, const std::string& call) {
    return std::find(frame.begin(), frame.end(), call) != frame.end();
}

}  // namespace

TEST(MenuPage, RallyList) {
    TrainingState state = FreshState();
    // A value no page would produce, so that the 6 found afterwards must have been written by the
    // drawing.
    state.rowCount = 99;
    EXPECT_EQ(MenuFrame(state), WithBanner({
                                    "DrawPanel(300, 0, 300, 480)",
                                    "SelectMenuColour(4)",
                                    "SelectFont(1)",
                                    "DrawText(73, 49, \"Quenmoor\")",
                                    "DrawHighlight(0, 89, 280, 21)",
                                    "SelectMenuColour(3)",
                                    "DrawText(73, 91, \"Great Britain\")",
                                    "DrawText(73, 112, \"Japan\")",
                                    "DrawText(73, 133, \"Finland\")",
                                    "DrawText(73, 154, \"USA\")",
                                    "DrawText(73, 175, \"France\")",
                                    "DrawText(73, 196, \"Australia\")",
                                }));
    EXPECT_EQ(state.rowCount, 6);

    // Drawing does not clamp the cursor. The highlight sits at 89 + 21 per row, so row 6 gives 89
    // + 126 = 215, one row below the last rally.
    state.mainCursor = 6;  // right after leaving a rally, below the last row
    EXPECT_EQ(MenuFrame(state).at(4), "DrawHighlight(0, 215, 280, 21)");
}

TEST(MenuPage, EmptyRallyList) {
    TrainingState state = FreshState();
    state.rallies.Clear();
    // With no rallies the title and the highlight are still drawn, at the place of row 0; only the
    // names are left out.
    EXPECT_EQ(MenuFrame(state), WithBanner({
                                    "DrawPanel(300, 0, 300, 480)",
                                    "SelectMenuColour(4)",
                                    "SelectFont(1)",
                                    "DrawText(73, 49, \"Quenmoor\")",
                                    "DrawHighlight(0, 89, 280, 21)",
                                    "SelectMenuColour(3)",
                                }));
    EXPECT_EQ(state.rowCount, 0);
}

TEST(MenuPage, FreshRallyWithoutPersonalBests) {
    TrainingState state = FreshState();
    Enter(state, 1);  // Japan, six stages
    // Row 3 puts the highlight at 89 + 3 * 21 = 152, two above the text of that row at 154.
    state.rallyCursor = 3;
    state.rowCount = 6;
    // Stage rows are 17 apart from y 250, and the total follows the last with 5 more: 250 + 6 * 17
    // + 5 = 357. Stages without a personal best have no third column, but the total's difference
    // is drawn even so; a sum of 0 is not above 0 and is therefore green.
    EXPECT_EQ(MenuFrame(state), WithBanner({
                                    "DrawPanel(300, 0, 300, 480)",
                                    "SelectMenuColour(4)",
                                    "SelectFont(1)",
                                    "DrawText(35, 49, \"Rally Japan\")",
                                    "DrawHighlight(0, 152, 280, 21)",
                                    "SelectMenuColour(3)",
                                    "DrawText(35, 91, \"Continue: Japan 1 (1 of 6)\")",
                                    "DrawText(35, 112, \"Car: Car 1\")",
                                    "DrawText(35, 133, \"Weather: Dry\")",
                                    "DrawText(35, 154, \"Tyres: Gravel dry\")",
                                    "DrawText(35, 175, \"Setup: Default\")",
                                    "DrawText(35, 196, \"Reset Times\")",
                                    "DrawText(35, 217, \"Leave Japan\")",
                                    "SelectMenuColour(3)",
                                    "SelectFont(0)",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 250, \"1) Japan 1\")",
                                    "DrawText(140, 250, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 267, \"2) Japan 2\")",
                                    "DrawText(140, 267, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 284, \"3) Japan 3\")",
                                    "DrawText(140, 284, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 301, \"4) Japan 4\")",
                                    "DrawText(140, 301, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 318, \"5) Japan 5\")",
                                    "DrawText(140, 318, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 335, \"6) Japan 6\")",
                                    "DrawText(140, 335, \"--:--.---  (?)\")",
                                    "SetTextColour(1, 1, 1, 1)",
                                    "DrawText(20, 357, \"Total\")",
                                    "DrawText(140, 357, \"--:--.---\")",
                                    "SetTextColour(0, 1, 0, 1)",
                                    "DrawText(230, 357, \" 00:00.000\")",
                                }));
    // The rally menu has seven rows whatever the number of stages; the stage table is not part of
    // what the cursor can reach.
    EXPECT_EQ(state.rowCount, 7);
}

TEST(MenuPage, SevenStagesPutTheTotalLower) {
    TrainingState state = FreshState();
    Enter(state, 0);
    const CallLog frame = MenuFrame(state);
    EXPECT_TRUE(Has(frame, "DrawText(20, 352, \"7) Britain 7\")"));
    // The total moves with the stage count: 250 + 7 * 17 + 5 = 374, against 357 for six stages.
    EXPECT_TRUE(Has(frame, "DrawText(20, 374, \"Total\")"));
}

// Finland with personal bests for stages 1 to 4: equal, 1.5 s slower, 2.25 s
// faster, and one that did not finish; stage 5 started without a result yet.
TEST(MenuPage, DifferencesAndTheirSum) {
    TrainingState state = FreshState();
    // The last argument is the finish time, the one this page compares; the two before it are
    // split times and do not show in the table.
    AddBest(state, 10, 30.0f, 60.0f, 100.0f);
    AddBest(state, 11, 30.0f, 60.0f, 90.0f);
    AddBest(state, 12, 30.0f, 60.0f, 80.0f);
    AddBest(state, 13, 30.0f, 60.0f, 70.25f);
    Enter(state, 2);
    // The time 0 stands for a stage that was not finished, and is drawn as DNF.
    const float times[] = {100.0f, 91.5f, 77.75f, 0.0f};
    const int weathers[] = {0, 2, 1, 2};
    for (int j = 0; j < 4; ++j) {
        // The weather has to be set before the result is recorded, because recording moves
        // stageCursor to the next stage.
        state.rallies[2].stages[state.stageCursor].weatherUsed = weathers[j];
        RecordStageResult(state, 10.0f, 20.0f, times[j]);
    }
    // The cursor is now on stage 5, so its row shows a weather but no time.
    state.rallies[2].stages[state.stageCursor].weatherUsed = 1;
    // The differences are 0, +1.5 and -2.25, which add up to -0.75. The unfinished stage adds
    // nothing to that sum, shows the best time itself without a colour call of its own, and turns
    // the total into DNF. Red is kept for differences above 0, so the equal time of stage 1 is
    // green.
    EXPECT_EQ(TableOf(MenuFrame(state)), (CallLog{
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 250, \"1) Finland 1\")",
                                             "DrawText(140, 250, \"01:40.000  (Dry)\")",
                                             "SetTextColour(0, 1, 0, 1)",
                                             "DrawText(230, 250, \" 00:00.000\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 267, \"2) Finland 2\")",
                                             "DrawText(140, 267, \"01:31.500  (Wet)\")",
                                             "SetTextColour(1, 0, 0, 1)",
                                             "DrawText(230, 267, \"+00:01.500\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 284, \"3) Finland 3\")",
                                             "DrawText(140, 284, \"01:17.750  (Random)\")",
                                             "SetTextColour(0, 1, 0, 1)",
                                             "DrawText(230, 284, \"-00:02.250\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 301, \"4) Finland 4\")",
                                             "DrawText(140, 301, \"DNF  (Wet)\")",
                                             "DrawText(230, 301, \"01:10.250\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 318, \"5) Finland 5\")",
                                             "DrawText(140, 318, \"--:--.---  (Random)\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 335, \"6) Finland 6\")",
                                             "DrawText(140, 335, \"--:--.---  (?)\")",
                                             "SetTextColour(1, 1, 1, 1)",
                                             "DrawText(20, 357, \"Total\")",
                                             "DrawText(140, 357, \"DNF\")",
                                             "SetTextColour(0, 1, 0, 1)",
                                             "DrawText(230, 357, \"-00:00.750\")",
                                         }));
}

// A personal best that is not a number: its difference is not one either,
// and neither is the sum; neither is above 0, and both are green, as the
// pages colour a difference that is not above 0.
TEST(MenuPage, ANaNBestIsNotSlower) {
    TrainingState state = FreshState();
    AddBest(state, 10, 30.0f, 60.0f, NAN);
    AddBest(state, 11, 30.0f, 60.0f, 90.0f);
    Enter(state, 2);
    RecordStageResult(state, 10.0f, 20.0f, 95.0f);
    const CallLog table = TableOf(MenuFrame(state));
    // Indexes 3 and 4 are the colour and text of the first stage's difference, after its white
    // colour call, name and time. A rule that asked for a difference at or below 0 before using
    // green would fail here, as NaN compares false both ways.
    EXPECT_EQ(table.at(3), "SetTextColour(0, 1, 0, 1)");
    EXPECT_EQ(table.at(4), "DrawText(230, 250, \" 00:00.000\")");
    // The last two calls of the table are the colour and text of the summed difference.
    const CallLog total(table.end() - 2, table.end());
    EXPECT_EQ(total, (CallLog{"SetTextColour(0, 1, 0, 1)", "DrawText(230, 357, \" 00:00.000\")"}));
    // And after a stage that is slower: NaN plus 1.5 s is NaN still.
    RecordStageResult(state, 10.0f, 20.0f, 91.5f);
    // A fresh frame is needed, as the earlier log is a copy of what was drawn before the second
    // result.
    const CallLog later = TableOf(MenuFrame(state));
    EXPECT_EQ(CallLog(later.end() - 2, later.end()),
              (CallLog{"SetTextColour(0, 1, 0, 1)", "DrawText(230, 357, \" 00:00.000\")"}));
}

// The sum is a float, rounded after each addition of a difference formed in
// double: 5000 s against 0.0001 s, then 0.0001 s against 5000 s. Each
// difference rounds to 5000 as a float; the sum keeps the 0.0001 that a
// double sum (or a sum of float differences) cancels to 0.
TEST(MenuPage, TheSumIsRoundedToAFloatAfterEachStage) {
    TrainingState state = FreshState();
    AddBest(state, 10, 0.0f, 0.0f, 0.0001f);
    AddBest(state, 11, 0.0f, 0.0f, 5000.0f);
    Enter(state, 2);
    // The first difference is 4999.9999. Floats near 5000 are about 0.0005 apart, so the running
    // sum becomes exactly 5000. Adding the second difference, -4999.9999 in double, leaves 0.0001.
    RecordStageResult(state, 1.0f, 2.0f, 5000.0f);
    RecordStageResult(state, 1.0f, 2.0f, 0.0001f);
    const CallLog table = TableOf(MenuFrame(state));
    // A stage with a personal best takes five calls, so its difference is at index 4 for the first
    // stage and 9 for the second. 5000 s is 83 minutes and 20 seconds.
    EXPECT_EQ(table.at(4), "DrawText(230, 250, \"+83:20.000\")");
    EXPECT_EQ(table.at(9), "DrawText(230, 267, \"-83:20.000\")");
    // Five calls make up the total: white, label, time, colour, difference. The 0.0001 s left is
    // cut to 0 milliseconds in the text, yet the plus sign and the red still show that it is above
    // 0; a sum of exactly 0 would give a blank and green.
    const CallLog total(table.end() - 5, table.end());
    EXPECT_EQ(total, (CallLog{"SetTextColour(1, 1, 1, 1)", "DrawText(20, 357, \"Total\")",
                              "DrawText(140, 357, \"83:20.000\")", "SetTextColour(1, 0, 0, 1)",
                              "DrawText(230, 357, \"+00:00.000\")"}));
}

// The sum is rounded to a float after each stage also where the partial
// sums are floats exactly at first: times of 2^14 s and more, whose last
// place is 2^-9 s, the third sum a tie that rounds to even, so that adding
// the fourth stage's one last place leaves it where it was.
TEST(MenuPage, TheSumIsRoundedOnceItIsNoLongerAFloatExactly) {
    TrainingState state = FreshState();
    for (int id = 10; id <= 13; ++id) AddBest(state, id, 0.0f, 0.0f, 16384.0f);
    Enter(state, 2);
    // The first three differences are 2^14 - 2^-9 each. Two of them add up exactly, but the third
    // sum, 49151.994140625, lies midway between two floats that are 2^-8 apart and rounds to
    // 49151.9921875. The last difference, 2^-9, makes the same tie again and rounds back to the
    // same value.
    for (float time : {32767.998046875f, 32767.998046875f, 32767.998046875f, 16384.001953125f})
        RecordStageResult(state, 1.0f, 2.0f, time);
    const CallLog table = TableOf(MenuFrame(state));
    // Exact to the end, it would be 49151.99609375 s, "+819:11.996".
    EXPECT_EQ(table.back(), "DrawText(230, 357, \"+819:11.992\")");
}

TEST(MenuPage, TotalWhileRunningAndASlowerSum) {
    TrainingState state = FreshState();
    AddBest(state, 41, 0.0f, 0.0f, 60.0f);
    Enter(state, 4);
    RecordStageResult(state, 1.0f, 2.0f, 61.0f);
    RecordStageResult(state, 1.0f, 2.0f, 59.5f);  // no personal best: adds nothing to the sum
    const CallLog table = TableOf(MenuFrame(state));
    const CallLog total(table.end() - 5, table.end());
    // The total time takes in both stages, 61 + 59.5 = 120.5 s, while the difference counts only
    // the stage that has a best, 61 - 60 = 1 s. Undriven stages do not hold the total back.
    EXPECT_EQ(total, (CallLog{"SetTextColour(1, 1, 1, 1)", "DrawText(20, 357, \"Total\")",
                              "DrawText(140, 357, \"02:00.500\")", "SetTextColour(1, 0, 0, 1)",
                              "DrawText(230, 357, \"+00:01.000\")"}));
}

TEST(MenuPage, RallyMenuRows) {
    struct Case {
        const char* what;
        void (*change)(TrainingState&);
        int row;
        const char* text;
    };
    // Indexes count from 0 and labels from 1, so stageCursor 2 reads as 3 of 6 and carIndex 7 as
    // Car 8. Finish depends on the driven marks and not on the cursor, which is why it appears
    // with cursor 0 as well as -1. A setup is shown without its car prefix and extension:
    // 4_long_gravel.lsp becomes long_gravel.
    const Case cases[] = {
        {"cursor on the third stage", [](TrainingState& s) { s.stageCursor = 2; }, 0,
         "DrawText(35, 91, \"Continue: Australia 3 (3 of 6)\")"},
        {"every stage driven", [](TrainingState& s) { for (StageEntry& st : s.rallies[5].stages) st.driven = true; }, 0,
         "DrawText(35, 91, \"Finish\")"},
        {"every stage driven, cursor -1",
         [](TrainingState& s) {
             for (StageEntry& st : s.rallies[5].stages) st.driven = true;
             s.stageCursor = -1;
         },
         0, "DrawText(35, 91, \"Finish\")"},
        {"car 8", [](TrainingState& s) { s.carIndex = 7; }, 1, "DrawText(35, 112, \"Car: Car 8\")"},
        {"wet", [](TrainingState& s) { s.weather = 2; }, 2, "DrawText(35, 133, \"Weather: Wet\")"},
        {"snow", [](TrainingState& s) { s.tyre = 6; }, 3, "DrawText(35, 154, \"Tyres: Snow\")"},
        {"a chosen setup",
         [](TrainingState& s) {
             s.carIndex = 4;
             SetNames(s.cars[4].setupFiles, {"4_a.lsp", "4_long_gravel.lsp"});
             s.cars[4].setupChoice = 1;
         },
         4, "DrawText(35, 175, \"Setup: long_gravel\")"},
        {"a setup of another car", [](TrainingState& s) {
             SetNames(s.cars[3].setupFiles, {"3_a.lsp"});
             s.cars[3].setupChoice = 0;
         }, 4, "DrawText(35, 175, \"Setup: Default\")"},
    };
    for (const Case& c : cases) {
        TrainingState state = FreshState();
        Enter(state, 5);
        // The change comes after Enter, which sets the stage cursor itself and would overwrite the
        // one a case asks for.
        c.change(state);
        const CallLog frame = MenuFrame(state);
        // Six calls come before the first row: panel, colour, font, title, highlight, colour. Each
        // row is then a single call, so row 3 is at index 9.
        EXPECT_EQ(frame.at(6 + c.row), c.text) << c.what;
    }
}

// Frames in both modes and the results page allocate nothing.
TEST(Pages, DrawingAllocatesNothing) {
    TrainingState state = FreshState();
    for (int id : {20, 21, 22, 23, 24, 25, 71}) AddBest(state, id, 30.0f, 60.0f, 90.0f);
    SetNames(state.cars[0].setupFiles, {"0_" + std::string(242, 'x') + ".lsp"});  // the longest kept name
    state.cars[0].setupChoice = 0;
    Enter(state, 0);
    // One finished stage slower than its best and one unfinished stage, so that the differing
    // kinds of stage row are all drawn in the loop.
    RecordStageResult(state, 31.0f, 59.0f, 91.5f);
    RecordStageResult(state, 0.0f, 0.0f, 0.0f);
    // A log of strings would allocate for its own storage, so this sink keeps only a count and the
    // longest text length.
    CountingCalls sink;
    // Read after all preparation, so that the names, bests and results stored above are not
    // counted.
    const long made = alloc::Made();
    for (int frame = 0; frame < 1000; ++frame) {
        // Even frames draw the rally menu and odd ones the list, 500 of each, with the same
        // results kept throughout.
        state.inRally = frame % 2 == 0;
        DrawMenuPage(state, sink);
        DrawResultsPage(state, sink);
    }
    EXPECT_EQ(alloc::Made() - made, 0);
    // Guards against an empty success: pages that drew nothing would allocate nothing too.
    EXPECT_GT(sink.calls, 1000 * 30);
    // The label "Setup: " is 7 characters and the name without prefix and extension 242, so 249
    // shows that the longest name is drawn uncut.
    EXPECT_EQ(sink.longestText, 7u + 242u) << "the setup row";
}
