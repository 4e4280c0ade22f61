/*
 * Runs the loading and lookup of best results against files held in memory. Each test builds the
 * bytes from a header and 52-byte records, loads them into a list and compares the outcome. The
 * table test also compares the logged messages and the file calls, so a change in the order of
 * steps fails it even where the records kept are the same.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "results/BestResults.h"
#include "support/FakePorts.h"
#include "support/Records.h"

namespace {

using Lines = std::vector<std::string>;

// The messages of one record that is kept. Reading stops earlier in this sequence at the end: a
// short read logs only the first, and a record with stage id 0 the first two.
const Lines kWhole = {"read from file", "checked size", "checked map", "pushed back"};

Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Lines Repeat(const Lines& lines, int times) {
    Lines out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

// Logged once the file is open, before the first read, so these two stand even where that read
// fails.
const Lines kOpened = {"set pointer", "size=52"};
const std::string kOpen = "Open(SavedGames\\pfresult.rst)";

}  // namespace

// What each file gives: the records kept, the messages, and the file calls.
TEST(BestResults, FilesAndTheirMessages) {
    struct Case {
        const char* what;
        bool exists;
        std::string bytes;
        // Counts read calls from 1; 0 lets every read succeed.
        int failReadAt;
        std::vector<int> ids;
        Lines messages;
        // Left empty where the calls are not compared.
        Lines calls;
    };
    const std::string header = HeaderBytes();
    // The header takes 12 bytes, so records start at offset 12. With 30 bytes after two whole
    // records, the third read gives 30 of 52 and that piece is dropped. A file of 5 bytes is still
    // opened and sought, and its first read gives 0.
    const Case cases[] = {
        {"no file", false, "", 0, {}, {"Open File failed"}, {kOpen}},
        {"header alone", true, header, 0, {}, Join({kOpened, {"read from file"}}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 0", "Close()"}},
        {"shorter than the header", true, "RST\x01\x02", 0, {}, Join({kOpened, {"read from file"}}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 0", "Close()"}},
        {"two records", true, header + RecordBytes(10) + RecordBytes(36), 0, {10, 36},
         Join({kOpened, Repeat(kWhole, 2), {"read from file"}}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 52", "Read(52) -> 52", "Read(52) -> 0", "Close()"}},
        {"end record, then more", true, header + RecordBytes(20) + RecordBytes(0) + RecordBytes(21), 0, {20},
         Join({kOpened, kWhole, {"read from file", "checked size"}}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 52", "Read(52) -> 52", "Close()"}},
        {"partial last record", true, header + RecordBytes(31) + RecordBytes(32) + std::string(30, '\x33'), 0,
         {31, 32}, Join({kOpened, Repeat(kWhole, 2), {"read from file"}}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 52", "Read(52) -> 52", "Read(52) -> 30", "Close()"}},
        {"unknown and negative ids are kept", true, header + RecordBytes(999) + RecordBytes(-4), 0, {999, -4},
         Join({kOpened, Repeat(kWhole, 2), {"read from file"}}), {}},
        // A failed read call ends the reading without "read from file" and keeps
        // the records read before it.
        {"the first read fails", true, header + RecordBytes(10), 1, {}, kOpened,
         {kOpen, "SeekFromStart(12)", "Read(52) failed", "Close()"}},
        {"the third read fails", true, header + RecordBytes(10) + RecordBytes(11) + RecordBytes(12), 3,
         {10, 11}, Join({kOpened, Repeat(kWhole, 2)}),
         {kOpen, "SeekFromStart(12)", "Read(52) -> 52", "Read(52) -> 52", "Read(52) failed", "Close()"}},
        {"a failed read where the end would come", true, header + RecordBytes(10), 2, {10},
         Join({kOpened, kWhole}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryResultsFile file;
        file.exists = c.exists;
        file.bytes = c.bytes;
        file.failReadAt = c.failReadAt;
        List<BestResult> results;  // loading replaces whatever was there
        for (int i = 0; i < 3; ++i) results.Append(BestRecord(99, 1.0f, 2.0f, 3.0f));
        // The log is shared by all cases, so the messages of the case before must go first.
        debuglog::Messages().clear();
        // A read that fails still counts as kRead: only a file that cannot be opened gives
        // kNoFile.
        EXPECT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Record), c.exists ? Loaded::kRead : Loaded::kNoFile);
        std::vector<int> ids;
        for (const BestResult& r : results) ids.push_back(r.stageId);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(debuglog::Messages(), c.messages);
        if (!c.calls.empty()) {
            EXPECT_EQ(file.calls, c.calls);
        }
        EXPECT_EQ(file.closes, file.opens) << "the file is closed whenever it was opened";
        EXPECT_EQ(file.misuse, 0);
    }
}

TEST(BestResults, RecordsAreKeptBitForBit) {
    uint32_t nanBits = 0x7FA5A5A5u;  // a signalling NaN with a payload
    float nan;
    // Copying the bytes keeps the pattern; assigning the integer would convert its value to a
    // float instead.
    std::memcpy(&nan, &nanBits, sizeof nan);
    const std::string first = RecordBytes(44, -0.0f, nan, -12.5f);
    const std::string second = RecordBytes(45, 1e-45f, 3.4e38f, 0.0f);
    MemoryResultsFile file;
    file.bytes = HeaderBytes() + first + second;
    List<BestResult> results;
    ASSERT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Ignore), Loaded::kRead);
    ASSERT_EQ(results.Count(), 2);
    // Compared as bytes because float comparison would miss the point: a NaN is unequal even to
    // itself, and -0.0f equals 0.0f.
    EXPECT_EQ(Bytes(results[0]), first);
    EXPECT_EQ(Bytes(results[1]), second);
}

// Stage 31 has records at indexes 0 and 2, with stage times 3 and 6. The lookup must point at the
// list's own first element, not at a copy or the later record.
TEST(BestResults, FindGivesTheFirstRecordOfAStage) {
    MemoryResultsFile file;
    file.bytes = HeaderBytes() + RecordBytes(31, 1, 2, 3) + RecordBytes(12) + RecordBytes(31, 4, 5, 6);
    List<BestResult> results;
    LoadBestResults(results, file, kResultsPath, debuglog::Ignore);
    ASSERT_NE(FindBestResult(results, 31), nullptr);
    EXPECT_EQ(FindBestResult(results, 31), &results[0]);
    EXPECT_EQ(FindBestResult(results, 31)->stageTime, 3.0f);
    EXPECT_EQ(FindBestResult(results, 12), &results[1]);
    EXPECT_EQ(FindBestResult(results, 0), nullptr);
    EXPECT_EQ(FindBestResult(results, 13), nullptr);
    // The temporary list is gone after this statement, which is harmless as the result is only
    // compared with null.
    EXPECT_EQ(FindBestResult(List<BestResult>(), 31), nullptr);
}
