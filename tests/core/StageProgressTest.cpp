/*
 * Checks how stage results move a training run forward: where a result is stored, how the rally's
 * total and retirement follow, where the cursor goes next and what a reset restores. Cases reach
 * their starting point either through Enter and RecordStageResult or by writing the state directly
 * with MarkDriven. ExpectInvariants then tests the relations between the fields, and Snapshot
 * shows whether a call changed anything. In a direct setup rallyIndex has to be set before
 * MarkDriven, which works on the rally it names.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

#include "support/Fixtures.h"

namespace {



// Writes the stages without RecordStageResult, so the cursor and lastStage stay as they were. The
// total grows by 60 for each stage to keep it equal to the sum of the stage times; a stage listed
// twice would break that.
void MarkDriven(TrainingState& state, std::initializer_list<int> stages) {
    for (int j : stages) {
        StageEntry& stage = state.rallies[state.rallyIndex].stages[j];
        stage.driven = true;
        stage.stageTime = 60.0f;
        state.rallies[state.rallyIndex].totalTime += 60.0f;
    }
}

// Everything the run keeps, as one comparable text.
std::string Snapshot(const TrainingState& state) {
    // The stream prints floats with its default six significant digits, so totals that differ only
    // beyond those give the same text. Exact sums are compared as floats instead.
    std::ostringstream out;
    out << state.stageCursor << ' ' << state.lastStage << ' ' << state.rallyIndex << '\n';
    for (const RallyEntry& rally : state.rallies) {
        out << rally.totalTime << ' ' << rally.retired << ':';
        for (const StageEntry& s : rally.stages)
            out << ' ' << s.driven << '/' << s.split1 << '/' << s.split2 << '/' << s.stageTime << '/'
                << s.weatherUsed;
        out << '\n';
    }
    return out.str();
}

// The four invariants that hold between any two calls from the game.
void ExpectInvariants(const TrainingState& state) {
    for (const RallyEntry& rally : state.rallies) {
        float sum = 0.0f;
        bool dnfStage = false;
        for (const StageEntry& s : rally.stages) {
            if (!s.driven) {
                EXPECT_EQ(s.split1, 0.0f);
                EXPECT_EQ(s.split2, 0.0f);
                EXPECT_EQ(s.stageTime, 0.0f);
            } else if (s.stageTime == 0.0f) {
                // A stage not finished is driven with time and splits all 0. Negative zero
                // compares equal to 0 and so counts as well.
                dnfStage = dnfStage || (s.split1 == 0.0f && s.split2 == 0.0f);
            } else {
                sum += s.stageTime;
            }
        }
        // One unfinished stage retires the rally and holds its total at 0, whatever the other
        // stages took.
        if (rally.retired) {
            EXPECT_EQ(rally.totalTime, 0.0f);
            EXPECT_TRUE(dnfStage);
        } else {
            EXPECT_FALSE(dnfStage);
            // This sum runs in stage order, the total in the order the results came, so their
            // rounding may differ; the comparison allows a few units in the last place.
            EXPECT_FLOAT_EQ(rally.totalTime, sum);
        }
    }
    if (!state.inRally) return;
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    if (!IsComplete(rally)) {
        // These two must be fatal: they return before the cursor is used as an index below.
        ASSERT_GE(state.stageCursor, 0);
        ASSERT_LT(state.stageCursor, rally.stages.Count());
        EXPECT_FALSE(rally.stages[state.stageCursor].driven);
    } else {
        // A complete rally has no stage left to point at: the cursor is -1 if it was entered
        // complete, or rests on the stage that completed it.
        EXPECT_TRUE(state.stageCursor == -1 || state.stageCursor == state.lastStage);
    }
}

}  // namespace

// Every rally and stage gets its start values, whatever it held.
TEST(StageProgress, ResetAllRalliesGivesEveryRallyItsStartValues) {
    TrainingState state = FreshState();
    state.stageCursor = 4;
    for (RallyEntry& rally : state.rallies) {
        rally.totalTime = 77.0f;
        rally.retired = true;
        // Keeps the stage's id and title and gives each other field a value that differs from its
        // start value, so a field the reset skips would show.
        for (StageEntry& stage : rally.stages) stage = {stage.stageId, stage.title, true, 1.0f, 2.0f, 3.0f, 2};
    }
    ResetAllRallies(state);
    EXPECT_EQ(state.stageCursor, 0);
    int stages = 0;
    for (const RallyEntry& rally : state.rallies) {
        EXPECT_EQ(rally.totalTime, 0.0f);
        EXPECT_FALSE(rally.retired);
        for (const StageEntry& s : rally.stages) {
            ++stages;
            EXPECT_FALSE(s.driven);
            EXPECT_EQ(s.split1, 0.0f);
            EXPECT_EQ(s.split2, 0.0f);
            EXPECT_EQ(s.stageTime, 0.0f);
            EXPECT_EQ(s.weatherUsed, -1);
        }
    }
    // Seven stages in the first rally and six in each of the other five, 7 + 5 * 6. The count also
    // shows that the loops above did run.
    EXPECT_EQ(stages, 37);
}

// A run of results on "Finland" (six stages), each checked against the
// rally's state after it.
TEST(StageProgress, ResultsAreStoredTotalledAndMarked) {
    struct Step {
        float split1, split2, stageTime;
        int stage;  // where it lands
        float storedSplit1, storedStageTime;
        bool retired;
        float total;
        int cursorAfter;
    };
    // The steps share one state, so their order matters: the third retires the rally, and the
    // total of the later ones stays 0 because of it. Before that the total is -25.25, which shows
    // that a negative sum is kept and not clamped.
    const Step steps[] = {
        {30.5f, 61.0f, 95.25f, 0, 30.5f, 95.25f, false, 95.25f, 1},
        {40.0f, -80.0f, -120.5f, 1, 40.0f, -120.5f, false, 95.25f - 120.5f, 2},  // a negative time is a time
        {30.5f, 0.0f, 0.0f, 2, 0.0f, 0.0f, true, 0.0f, 3},  // did not finish: splits dropped
        {30.0f, 60.0f, 90.0f, 3, 30.0f, 90.0f, true, 0.0f, 4},  // stored; total stays 0
        {-1.0f, -2.0f, -0.0f, 4, 0.0f, 0.0f, true, 0.0f, 5},    // -0 is a time of 0
        {1.0f, 2.0f, 3.0f, 5, 1.0f, 3.0f, true, 0.0f, 5},       // the last: cursor stays
    };
    TrainingState state = FreshState();
    Enter(state, 2);
    EXPECT_EQ(state.stageCursor, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stage);
        RecordStageResult(state, step.split1, step.split2, step.stageTime);
        const RallyEntry& rally = state.rallies[2];
        const StageEntry& stage = rally.stages[step.stage];
        EXPECT_TRUE(stage.driven);
        EXPECT_EQ(stage.split1, step.storedSplit1);
        EXPECT_EQ(stage.stageTime, step.storedStageTime);
        EXPECT_EQ(rally.retired, step.retired);
        EXPECT_EQ(rally.totalTime, step.total);
        EXPECT_EQ(state.lastStage, step.stage);
        EXPECT_EQ(state.stageCursor, step.cursorAfter);
        ExpectInvariants(state);
    }
    EXPECT_TRUE(IsComplete(state.rallies[2]));
}

TEST(StageProgress, TotalIsAFloatSumInArrivalOrder) {
    TrainingState state = FreshState();
    Enter(state, 1);
    float expected = 0.0f;
    // Near 1e7 neighbouring floats are 1 apart, so 0.1 and 0.3 are lost and 77.77 counts as 78,
    // giving 10000078. A sum in double rounds to the same value, which is why the ties below are
    // needed to tell the two apart.
    for (float t : {0.1f, 1e7f, 0.3f, 77.77f}) {
        RecordStageResult(state, 0.0f, 0.0f, t);
        expected += t;
    }
    EXPECT_EQ(state.rallies[1].totalTime, expected);
    // 1e7 + 0.5 is a tie that rounds to 1e7, again and again: added in
    // double and rounded once, three halves would make 10000001.5, which
    // rounds to 10000002.
    TrainingState ties = FreshState();
    Enter(ties, 1);
    for (float t : {1e7f, 0.5f, 0.5f, 0.5f}) RecordStageResult(ties, 0.0f, 0.0f, t);
    EXPECT_EQ(ties.rallies[1].totalTime, 1e7f);
}

// The step looks for the next undriven stage in the given direction, wraps at either end and may
// come back to where it began. With none left the cursor does not move. Going back from -1 has to
// reach the last stage: plain modular arithmetic, (-1 - 1 + 7) % 7, would give 5 and not 6.
TEST(StageProgress, StepStageCursor) {
    struct Case {
        const char* what;
        int rally;  // 0 has seven stages, the others six
        std::initializer_list<int> driven;
        int cursor;
        bool backwards;
        int expected;
    };
    const Case cases[] = {
        {"from -1 forward", 1, {}, -1, false, 0},
        {"from -1 backwards, seven stages", 0, {}, -1, true, 6},
        {"forward skips driven stages", 1, {1, 2}, 0, false, 3},
        {"forward wraps past the end", 1, {0, 1, 3, 4}, 5, false, 2},
        {"backwards wraps past stage 0", 1, {2, 4, 5}, 0, true, 3},
        {"the only undriven stage, forward", 1, {0, 1, 2, 4, 5}, 3, false, 3},
        {"the only undriven stage, backwards", 1, {0, 1, 2, 4, 5}, 3, true, 3},
        {"all driven, -1 stays forward", 1, {0, 1, 2, 3, 4, 5}, -1, false, -1},
        {"all driven, -1 stays backwards", 1, {0, 1, 2, 3, 4, 5}, -1, true, -1},
        {"all driven, a cursor stays", 1, {0, 1, 2, 3, 4, 5}, 4, true, 4},
    };
    for (const Case& c : cases) {
        TrainingState state = FreshState();
        state.inRally = true;
        state.rallyIndex = c.rally;
        MarkDriven(state, c.driven);
        // Set after the stages are marked, and directly, since a case may start on a driven stage
        // or on -1.
        state.stageCursor = c.cursor;
        StepStageCursor(state, c.backwards);
        EXPECT_EQ(state.stageCursor, c.expected) << c.what;
    }
}

TEST(StageProgress, ResultOfTheLastUndrivenStageLeavesTheCursorOnIt) {
    TrainingState state = FreshState();
    state.inRally = true;
    state.rallyIndex = 4;
    // Only stage 2 is left, so the search after its result finds nothing and the cursor stays
    // there, equal to lastStage.
    MarkDriven(state, {0, 1, 3, 4, 5});
    state.stageCursor = 2;
    RecordStageResult(state, 10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(IsComplete(state.rallies[4]));
    EXPECT_EQ(state.stageCursor, 2);
    EXPECT_EQ(state.lastStage, 2);
    ExpectInvariants(state);
}

TEST(StageProgress, ResetClearsACompleteRetiredRally) {
    TrainingState state = FreshState();
    Enter(state, 5);
    for (int j = 0; j < 6; ++j) {
        // Set before the result is recorded, while the cursor still names the stage about to be
        // driven; the reset has to undo this too.
        state.rallies[5].stages[state.stageCursor].weatherUsed = 2;
        RecordStageResult(state, 1.0f, 2.0f, j == 3 ? 0.0f : 50.0f);
    }
    ASSERT_TRUE(state.rallies[5].retired);
    ResetRally(state, 5);
    EXPECT_EQ(state.stageCursor, 0);
    // The reset touches neither rallyIndex nor lastStage. The sixth result left lastStage at 5, so
    // the fresh state needs both set to match.
    EXPECT_EQ(Snapshot(state), Snapshot([] {
                  TrainingState fresh = FreshState();
                  fresh.rallyIndex = 5;
                  fresh.lastStage = 5;
                  return fresh;
              }()));
}

// A result while the cursor names no stage of the entered rally is ignored.
TEST(StageProgress, ResultWithoutAStageIsIgnored) {
    TrainingState state = FreshState();  // no rally entered yet
    const std::string before = Snapshot(state);
    RecordStageResult(state, 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Snapshot(state), before);

    state.inRally = true;
    state.rallyIndex = 3;
    MarkDriven(state, {0, 1, 2, 3, 4, 5});
    state.stageCursor = -1;  // entered complete
    const std::string complete = Snapshot(state);
    // A time of 0 would retire the rally and drop its total from 360 to 0 if it were accepted, so
    // the snapshot would show it at once.
    RecordStageResult(state, 1.0f, 2.0f, 0.0f);
    EXPECT_EQ(Snapshot(state), complete);
}
