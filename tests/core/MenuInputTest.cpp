/*
 * Feeds hand-built key and direction combinations to the menu's input handler and checks the state
 * it leaves and the game calls it makes. Each test starts from FreshState, gets into a rally
 * either directly through Enter or by a Select in the list, and sends its inputs through Press.
 * The handler wraps the cursor at rowCount, which drawing a frame sets; no frame is drawn here, so
 * the tests write it by hand, 6 for the list and 7 for the rally menu. RecordingCalls logs each
 * started stage as text, so an empty log proves that an input changed state only.
 */
#include <gtest/gtest.h>

#include "support/Fixtures.h"

namespace {

// Key 0 and false flags mean nothing is pressed, so each builder below sets only the one thing it
// names.
struct Input {
    char key = 0;
    bool up = false, down = false, left = false, right = false, select = false;
};

Input Key(char k) { Input i; i.key = k; return i; }
Input Up() { Input i; i.up = true; return i; }
Input Down() { Input i; i.down = true; return i; }
Input Left() { Input i; i.left = true; return i; }
Input Right() { Input i; i.right = true; return i; }
Input Select() { Input i; i.select = true; return i; }
// Merges two inputs into one that arrives at the same moment. Flags are or-ed, but there is room
// for one key, so the left operand's wins unless it is 0: Key(27) + Select() carries key 27 with
// select set.
Input operator+(Input a, Input b) {
    a.key = a.key ? a.key : b.key;
    a.up |= b.up, a.down |= b.down, a.left |= b.left, a.right |= b.right, a.select |= b.select;
    return a;
}

void Press(TrainingState& state, RecordingCalls& calls, Input in) {
    HandleInput(state, calls, in.key, in.up, in.down, in.left, in.right, in.select);
}

// What the rally menu's input can change, as one comparable text.
std::string View(const TrainingState& s) {
    // carIndex must name an existing car, as it indexes cars below. The setup shown is the chosen
    // car's own, with -1 for the default one.
    return "in=" + std::to_string(s.inRally) + " main=" + std::to_string(s.mainCursor) +
           " row=" + std::to_string(s.rallyCursor) + " rally=" + std::to_string(s.rallyIndex) +
           " stage=" + std::to_string(s.stageCursor) + " car=" + std::to_string(s.carIndex) +
           " weather=" + std::to_string(s.weather) + " tyre=" + std::to_string(s.tyre) +
           " setup=" + std::to_string(s.cars[s.carIndex].setupChoice);
}

}  // namespace

TEST(MenuInput, RallyList) {
    struct Case {
        const char* what;
        // The cursor wraps at rowCount, not at the number of rallies. A count of 7 is what the
        // rally menu leaves until the list is drawn again, so up from 0 lands on 6, where Select
        // finds no rally to enter.
        int cursor, rowCount;
        Input input;
        int expectedCursor;
        int enteredRally;  // -1: still in the list
    };
    // In the list one input may act several times, in the order up, down, select, and select sees
    // the moved cursor. From row 0, up gives 5, down gives 0 again, and select then enters rally
    // 0.
    const Case cases[] = {
        {"up on the first row wraps", 0, 6, Up(), 5, -1},
        {"down on the last row wraps", 5, 6, Down(), 0, -1},
        {"up and down cancel", 3, 6, Up() + Down(), 3, -1},
        {"down and select enter the rally below", 2, 6, Down() + Select(), 3, 3},
        {"down and select on the last row enter the first", 5, 6, Down() + Select(), 0, 0},
        {"up, down and select all act", 0, 6, Up() + Down() + Select(), 0, 0},
        {"escape does nothing", 2, 6, Key(27), 2, -1},
        {"left and right do nothing", 2, 6, Left() + Right(), 2, -1},
        {"after leaving, up wraps over seven rows", 0, 7, Up(), 6, -1},
        {"select below the rallies does nothing", 6, 7, Select(), 6, -1},
    };
    for (const Case& c : cases) {
        TrainingState state = FreshState();
        RecordingCalls calls;
        state.mainCursor = c.cursor;
        state.rowCount = c.rowCount;
        Press(state, calls, c.input);
        EXPECT_EQ(state.mainCursor, c.expectedCursor) << c.what;
        EXPECT_EQ(state.inRally, c.enteredRally >= 0) << c.what;
        if (c.enteredRally >= 0) {
            EXPECT_EQ(state.rallyIndex, c.enteredRally) << c.what;
            EXPECT_EQ(state.rallyCursor, 0) << c.what;
            EXPECT_EQ(state.stageCursor, 0) << c.what;
        }
        EXPECT_TRUE(calls.calls.empty()) << c.what;
    }
}

// One input on a row of the rally menu (entered: Japan; car 2 has three
// setups), and the state it leaves.
TEST(MenuInput, RallyMenuRows) {
    struct Case {
        const char* what;
        int row;
        // Runs after the rally is entered and the row is set, so its changes are what the input
        // meets. The lambdas given here must capture nothing, or they would not convert to a
        // function pointer.
        void (*prepare)(TrainingState&);
        Input input;
        const char* expected;
    };
    auto none = [](TrainingState&) {};
    // Unlike in the list, one action wins: escape over select, up over select, left over right. Up
    // with select on row 0 ends on row 6, the leave row, yet stays in the rally, because the
    // select is dropped. Key 155 is 128 + 27, so a handler that kept only the low seven bits would
    // take it for escape.
    const Case cases[] = {
        {"escape with select only leaves", 0, none, Key(27) + Select(),
         "in=0 main=1 row=0 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"another key does nothing", 6, none, Key('q'),
         "in=1 main=1 row=6 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"another key lets the next input act", 6, none, Key(13) + Down(),
         "in=1 main=1 row=0 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"a key above 127 is not escape", 1, none, Key(static_cast<char>(155)) + Right(),
         "in=1 main=1 row=1 rally=1 stage=0 car=1 weather=0 tyre=3 setup=-1"},
        {"up with select only moves", 0, none, Up() + Select(),
         "in=1 main=1 row=6 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"down on the last row wraps", 6, none, Down(),
         "in=1 main=1 row=0 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"left with right acts as left", 1, none, Left() + Right(),
         "in=1 main=1 row=1 rally=1 stage=0 car=7 weather=0 tyre=3 setup=-1"},
        {"car 7 right is car 0", 1, [](TrainingState& s) { s.carIndex = 7; }, Right(),
         "in=1 main=1 row=1 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"weather 0 left is 2", 2, none, Left(),
         "in=1 main=1 row=2 rally=1 stage=0 car=0 weather=2 tyre=3 setup=-1"},
        {"weather 2 right is 0", 2, [](TrainingState& s) { s.weather = 2; }, Right(),
         "in=1 main=1 row=2 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"tyre 0 left is 6", 3, [](TrainingState& s) { s.tyre = 0; }, Left(),
         "in=1 main=1 row=3 rally=1 stage=0 car=0 weather=0 tyre=6 setup=-1"},
        {"tyre 6 right is 0", 3, [](TrainingState& s) { s.tyre = 6; }, Right(),
         "in=1 main=1 row=3 rally=1 stage=0 car=0 weather=0 tyre=0 setup=-1"},
        {"select on the car row does nothing", 1, none, Select(),
         "in=1 main=1 row=1 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"select on the setup row does nothing", 4, none, Select(),
         "in=1 main=1 row=4 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"left on reset does nothing", 5, none, Left(),
         "in=1 main=1 row=5 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"right on leave does nothing", 6, none, Right(),
         "in=1 main=1 row=6 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"select on leave leaves", 6, none, Select(),
         "in=0 main=1 row=6 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"a row outside the menu ignores select", 9, none, Select() + Left(),
         "in=1 main=1 row=9 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
        {"right on row 0 steps the stage", 0, none, Right(),
         "in=1 main=1 row=0 rally=1 stage=1 car=0 weather=0 tyre=3 setup=-1"},
        {"left on row 0 steps back, cyclically", 0, none, Left(),
         "in=1 main=1 row=0 rally=1 stage=5 car=0 weather=0 tyre=3 setup=-1"},
        {"setup of a car without files stays default", 4, none, Right(),
         "in=1 main=1 row=4 rally=1 stage=0 car=0 weather=0 tyre=3 setup=-1"},
    };
    for (const Case& c : cases) {
        TrainingState state = FreshState();
        RecordingCalls calls;
        state.mainCursor = 1;
        Enter(state, 1);
        state.rowCount = 7;
        state.rallyCursor = c.row;
        c.prepare(state);
        Press(state, calls, c.input);
        EXPECT_EQ(View(state), c.expected) << c.what;
        // Matters most for row 0, where a select that slipped through beside escape or up would
        // start a stage and be logged.
        EXPECT_TRUE(calls.calls.empty()) << c.what;
    }
}

TEST(MenuInput, SetupChoiceCyclesPerCar) {
    TrainingState state = FreshState();
    RecordingCalls calls;
    SetNames(state.cars[2].setupFiles, {"2_a.lsp", "2_b.lsp", "2_c.lsp"});
    Enter(state, 3);
    state.rowCount = 7;
    state.carIndex = 2;
    state.rallyCursor = 4;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Press(state, calls, Right());
        seen.push_back(state.cars[2].setupChoice);
    }
    for (int i = 0; i < 4; ++i) {
        Press(state, calls, Left());
        seen.push_back(state.cars[2].setupChoice);
    }
    // Three files give a cycle of four values, -1 and 0 to 2, so four presses in either direction
    // come back to the default.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, -1, 2, 1, 0, -1}));

    // Setup 1 for car 2, car 5 chosen and changed, then back to car 2.
    Press(state, calls, Right());
    Press(state, calls, Right());
    state.rallyCursor = 1;
    for (int i = 0; i < 3; ++i) Press(state, calls, Right());
    EXPECT_EQ(state.carIndex, 5);
    // Car 5 needs a file before Right can change its choice; a car without files stays at -1.
    SetNames(state.cars[5].setupFiles, {"5_x.lsp"});
    state.rallyCursor = 4;
    Press(state, calls, Right());
    state.rallyCursor = 1;
    for (int i = 0; i < 3; ++i) Press(state, calls, Left());
    // The choice is stored per car: car 2 keeps 1 while car 5 is selected and moved to 0.
    EXPECT_EQ(state.cars[2].setupChoice, 1);
    EXPECT_EQ(state.cars[5].setupChoice, 0);
}

TEST(MenuInput, ContinueStartsTheStageUnderTheCursor) {
    TrainingState state = FreshState();
    RecordingCalls calls;
    SetNames(state.cars[6].setupFiles, {"6_tarmac.lsp", "6_snow.lsp"});
    // Car 6 has a chosen setup, but car 0 is still selected, so the first start must pass null.
    state.cars[6].setupChoice = 1;
    state.mainCursor = 4;
    state.rowCount = 6;
    Press(state, calls, Select());  // France
    state.rowCount = 7;
    Press(state, calls, Select());
    EXPECT_EQ(calls.calls, (CallLog{"StartStage(41, 0, 0, 3, null)"})) << "the default setup";
    EXPECT_EQ(state.rallies[4].stages[0].weatherUsed, 0);
    // Starting a stage notes its weather but does not mark it driven; that waits for
    // RecordStageResult.
    EXPECT_FALSE(state.rallies[4].stages[0].driven);

    // Recording also moves the stage cursor from 0 to 1, which is why the next Select starts id 42
    // instead of 41.
    RecordStageResult(state, 1.0f, 2.0f, 3.0f);
    state.carIndex = 6;
    state.weather = 1;
    state.tyre = 5;
    calls.calls.clear();
    Press(state, calls, Select());
    // The arguments after the id are car, weather, tyre and setup path. Choice 1 is the second
    // file of car 6.
    EXPECT_EQ(calls.calls, (CallLog{"StartStage(42, 6, 1, 5, \"SavedGames\\6_snow.lsp\")"}));
    EXPECT_EQ(state.rallies[4].stages[1].weatherUsed, 1);
    EXPECT_TRUE(state.inRally);
    EXPECT_EQ(state.rallyCursor, 0);
}

TEST(MenuInput, ACompleteRallyFinishesInsteadOfStarting) {
    TrainingState state = FreshState();
    RecordingCalls calls;
    // The stages are marked before the rally is entered, because entering picks the stage cursor
    // and finds none undriven, hence -1.
    for (StageEntry& stage : state.rallies[2].stages) stage.driven = true, stage.stageTime = 50.0f;
    state.mainCursor = 2;
    Press(state, calls, Select());
    EXPECT_EQ(state.stageCursor, -1);
    state.rowCount = 7;
    Press(state, calls, Left());
    Press(state, calls, Right());
    // -1 is no stage index, so Left and Right must leave it alone instead of stepping from it.
    EXPECT_EQ(state.stageCursor, -1);
    Press(state, calls, Select());
    EXPECT_FALSE(state.inRally);
    EXPECT_TRUE(calls.calls.empty());
}

TEST(MenuInput, ResetTimesLeavingAndReEntering) {
    TrainingState state = FreshState();
    RecordingCalls calls;
    Enter(state, 1);
    state.rowCount = 7;
    // Each round starts the stage under the cursor and records 10 s for it, moving the cursor 0,
    // 1, 2, 3 and the total to 30 s.
    for (int i = 0; i < 3; ++i) {
        Press(state, calls, Select());
        RecordStageResult(state, 1.0f, 2.0f, 10.0f);
    }
    Press(state, calls, Right());  // the cursor moves on to stage 4
    ASSERT_EQ(state.stageCursor, 4);

    // Leave with Escape and come back: results kept, lowest undriven stage offered.
    state.mainCursor = 1;
    Press(state, calls, Key(27));
    EXPECT_FALSE(state.inRally);
    state.rowCount = 6;
    Press(state, calls, Select());
    EXPECT_EQ(state.rallyCursor, 0);
    // Stage 3, not the 4 chosen before leaving: entering looks for the lowest undriven stage
    // afresh.
    EXPECT_EQ(state.stageCursor, 3);
    EXPECT_EQ(state.rallies[1].totalTime, 30.0f);

    state.rowCount = 7;
    // Row 5 is the reset row. Select there keeps the row cursor but sends the stage cursor from 3
    // back to 0.
    state.rallyCursor = 5;
    Press(state, calls, Select());
    EXPECT_EQ(state.rallyCursor, 5);
    EXPECT_EQ(state.stageCursor, 0);
    EXPECT_EQ(state.rallies[1].totalTime, 0.0f);
    for (const StageEntry& stage : state.rallies[1].stages) EXPECT_FALSE(stage.driven);
}
