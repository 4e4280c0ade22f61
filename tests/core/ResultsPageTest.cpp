/*
 * Checks the results page by the exact list of draw calls it makes, in order, with times already
 * formatted as text. A case enters a rally, records stage results and sometimes adds a personal
 * best, then compares the log from ResultsFrame, either whole or at chosen positions. The page
 * shows the stage that lastStage names in the entered rally, so a result has to be recorded before
 * there are times to draw. The positions follow from the layout: five heading calls, then three
 * calls a row, or five where a best adds a colour and a difference.
 */
#include <gtest/gtest.h>

#include "support/Fixtures.h"

namespace {

// Five calls, so the first row of times starts at index 5 of a frame. Rally index 2 with lastStage
// 0 reads as "Finland 1": the page counts stages from 1.
const CallLog kHeadingOfFinland1 = {"SelectMenuColour(4)", "SelectFont(1)",
                                    "DrawText(130, 49, \"Results Finland 1\")", "SelectFont(0)",
                                    "SelectMenuColour(3)"};

// Takes head by value, so that appending to it leaves the shared heading constant unchanged for
// the next case.
CallLog Join(CallLog head, const CallLog& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Finland entered, its first stage driven with the given times.
TrainingState AfterFirstStage(float split1, float split2, float stageTime) {
    TrainingState state = FreshState();
    Enter(state, 2);
    // The result lands on the stage under the cursor, 0 after Enter; lastStage becomes 0 and the
    // cursor moves on to 1.
    RecordStageResult(state, split1, split2, stageTime);
    return state;
}

}  // namespace

// The times are exact in binary, so no rounding blurs the thousandths: 95.25 seconds is 01:35.250.
// With no best stored, a row has no difference and takes three calls.
TEST(ResultsPage, TimesWithoutAPersonalBest) {
    TrainingState state = AfterFirstStage(30.5f, 61.0f, 95.25f);
    // An arbitrary value, so that a write by the page would show in the last check.
    state.rowCount = 42;
    EXPECT_EQ(ResultsFrame(state), Join(kHeadingOfFinland1, {
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 125, \"Check point 1\")",
                                                                "DrawText(230, 125, \"00:30.500\")",
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 146, \"Check point 2\")",
                                                                "DrawText(230, 146, \"01:01.000\")",
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 172, \"Stage time\")",
                                                                "DrawText(230, 172, \"01:35.250\")",
                                                            }));
    EXPECT_EQ(state.rowCount, 42) << "the page leaves rowCount alone";
}

// A difference is the driven time less the best: 30.5 - 31 gives -0.5 in green, 61 - 60 gives +1
// in red. Each row sets white first, or its label would take the colour of the difference drawn
// before it.
TEST(ResultsPage, DifferencesFromThePersonalBest) {
    TrainingState state = AfterFirstStage(30.5f, 61.0f, 95.25f);
    AddBest(state, 10, 31.0f, 60.0f, 96.0f);
    EXPECT_EQ(ResultsFrame(state), Join(kHeadingOfFinland1, {
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 125, \"Check point 1\")",
                                                                "DrawText(230, 125, \"00:30.500\")",
                                                                "SetTextColour(0, 1, 0, 1)",
                                                                "DrawText(310, 125, \"-00:00.500\")",
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 146, \"Check point 2\")",
                                                                "DrawText(230, 146, \"01:01.000\")",
                                                                "SetTextColour(1, 0, 0, 1)",
                                                                "DrawText(310, 146, \"+00:01.000\")",
                                                                "SetTextColour(1, 1, 1, 1)",
                                                                "DrawText(130, 172, \"Stage time\")",
                                                                "DrawText(230, 172, \"01:35.250\")",
                                                                "SetTextColour(0, 1, 0, 1)",
                                                                "DrawText(310, 172, \"-00:00.750\")",
                                                            }));
}

// A split of 0 is drawn as dashes but still counts as 0 in the subtraction: 0 - 29.5 gives -29.5,
// in green. An equal time is green too, with a space where the sign would be. At five calls a row,
// the second row starts at 10, so its difference has its colour at 13 and its text at 14.
TEST(ResultsPage, ZeroDifferencesAndMissingSplits) {
    TrainingState state = AfterFirstStage(0.0f, 61.0f, 95.25f);
    AddBest(state, 10, 29.5f, 61.0f, 95.25f);
    const CallLog frame = ResultsFrame(state);
    EXPECT_EQ(frame.at(7), "DrawText(230, 125, \"--:--.---\")");
    EXPECT_EQ(frame.at(8), "SetTextColour(0, 1, 0, 1)");
    EXPECT_EQ(frame.at(9), "DrawText(310, 125, \"-00:29.500\")");
    EXPECT_EQ(frame.at(13), "SetTextColour(0, 1, 0, 1)");
    EXPECT_EQ(frame.at(14), "DrawText(310, 146, \" 00:00.000\")");
    EXPECT_EQ(frame.at(19), "DrawText(310, 172, \" 00:00.000\")");
}

// A driven stage with time 0 replaces all three rows by one line, even though splits were passed
// and a best exists.
TEST(ResultsPage, DidNotFinish) {
    TrainingState state = AfterFirstStage(30.5f, 61.0f, 0.0f);
    AddBest(state, 10, 31.0f, 60.0f, 96.0f);
    EXPECT_EQ(ResultsFrame(state), Join(kHeadingOfFinland1, {"DrawText(200, 125, \"Did Not Finish\")"}));
}

// The heading names the stage whose times are shown, not the next one.
TEST(ResultsPage, HeadingNamesTheRecordedStage) {
    TrainingState state = AfterFirstStage(1.0f, 2.0f, 3.0f);
    // The second stage time differs from the first, 4 against 3, so the frame shows which stage
    // was read. The cursor is then 2 while lastStage is 1, and a heading made from the cursor
    // would say "Finland 3".
    RecordStageResult(state, 1.0f, 2.0f, 4.0f);
    ASSERT_EQ(state.stageCursor, 2);
    const CallLog frame = ResultsFrame(state);
    EXPECT_EQ(frame.at(2), "DrawText(130, 49, \"Results Finland 2\")");
    EXPECT_EQ(frame.at(13), "DrawText(230, 172, \"00:04.000\")");
}

// The reset keeps lastStage, so the page still finds the stage. Undriven with time 0, it gets its
// three rows rather than "Did Not Finish", and each difference is the whole best, negated: 0 - 96
// gives -01:36.000.
TEST(ResultsPage, AfterAResetTheStageReadsAsZeros) {
    TrainingState state = AfterFirstStage(30.5f, 61.0f, 95.25f);
    AddBest(state, 10, 31.0f, 60.0f, 96.0f);
    ResetRally(state, 2);
    const CallLog frame = ResultsFrame(state);
    // Stops the test here if rows are missing, before at() would throw on an index past the end.
    ASSERT_EQ(frame.size(), 20u);
    EXPECT_EQ(frame.at(7), "DrawText(230, 125, \"--:--.---\")");
    EXPECT_EQ(frame.at(9), "DrawText(310, 125, \"-00:31.000\")");
    EXPECT_EQ(frame.at(14), "DrawText(310, 146, \"-01:00.000\")");
    EXPECT_EQ(frame.at(18), "SetTextColour(0, 1, 0, 1)");
    EXPECT_EQ(frame.at(19), "DrawText(310, 172, \"-01:36.000\")");
}

// Before any result, or when lastStage names no stage of the entered rally,
// the page is the heading "Results" alone.
TEST(ResultsPage, WithoutAResultOnlyTheHeading) {
    const CallLog headingAlone = {"SelectMenuColour(4)", "SelectFont(1)", "DrawText(130, 49, \"Results\")",
                                  "SelectFont(0)", "SelectMenuColour(3)"};
    TrainingState state = FreshState();
    EXPECT_EQ(ResultsFrame(state), headingAlone) << "nothing entered";
    Enter(state, 3);
    EXPECT_EQ(ResultsFrame(state), headingAlone) << "entered, no result";

    TrainingState seventh = FreshState();
    Enter(seventh, 0);
    // Great Britain has seven stages, so index 6 is valid there; in a rally of six the last index
    // is 5.
    seventh.stageCursor = 6;
    RecordStageResult(seventh, 1.0f, 2.0f, 3.0f);  // lastStage 6 of Great Britain
    seventh.inRally = false;
    Enter(seventh, 1);  // Japan has six stages
    EXPECT_EQ(ResultsFrame(seventh), headingAlone) << "lastStage beyond the entered rally";
}
