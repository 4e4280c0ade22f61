#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/FakePorts.h"
#include "support/Records.h"
#include "run/TrainingState.h"

// Construction fails at each of its allocations in turn: false every time,
// every block released with the state, every search and the file closed;
// the failures made are as many as a whole construction's allocations.
TEST(Construction, AllOrNothingAtEveryAllocation) {
    FakeFolder folder;
    folder.entries = {"0_a.lsp", "0_b.lsp", "3_gravel.lsp", "7_snow.lsp", "7_wet.lsp"};
    MemoryResultsFile file;
    file.keepLog = false;
    file.bytes = HeaderBytes() + RecordBytes(10) + RecordBytes(11) + RecordBytes(20);

    const long before = alloc::Live();
    const long made = alloc::Made();
    {
        TrainingState state;
        ASSERT_TRUE(BuildTrainingState(state, folder, file, debuglog::Ignore));
        EXPECT_EQ(state.bestResults.Count(), 3);
    }
    const long allocations = alloc::Made() - made;
    EXPECT_EQ(alloc::Live(), before);
    EXPECT_GE(allocations, 1 + 6 + 5 + 1) << "rally list, stage lists, names, results";

    long failures = 0;
    for (long n = 1; n <= allocations; ++n) {
        SCOPED_TRACE(n);
        const long searches = folder.searches;
        const long opens = file.opens;
        alloc::FailAt(n);
        {
            TrainingState state;
            EXPECT_FALSE(BuildTrainingState(state, folder, file, debuglog::Ignore));
            failures += alloc::Failed();
        }
        alloc::FailAt(0);
        EXPECT_EQ(alloc::Live(), before);
        EXPECT_EQ(folder.closes - folder.searches, 0);
        EXPECT_EQ(file.closes, file.opens);
        EXPECT_LE(folder.searches - searches, kCarSlots);
        EXPECT_LE(file.opens - opens, 1);
    }
    EXPECT_EQ(failures, allocations);
    EXPECT_EQ(folder.misuse, 0);
    EXPECT_EQ(file.misuse, 0);
}
