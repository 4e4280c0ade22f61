#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "results/BestResults.h"

namespace {

std::vector<std::string> g_messages;
void Record(const char* message) { g_messages.push_back(message); }

std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }

// One 52-byte record; the game's own bytes carry a pattern of their own.
std::string RecordBytes(int32_t stageId, float split1 = 30.0f, float split2 = 60.0f, float stageTime = 90.0f) {
    BestResult record;
    std::memset(&record, 0, sizeof record);
    record.stageId = stageId;
    for (int i = 0; i < 4; ++i) record.hostA[i] = static_cast<uint8_t>(0xA0 + i);
    for (int i = 0; i < 32; ++i) record.hostB[i] = static_cast<uint8_t>(stageId * 7 + i);
    record.split1 = split1;
    record.split2 = split2;
    record.stageTime = stageTime;
    return Bytes(&record, sizeof record);
}

const std::string kHeader = std::string("RST\x01\x02\x03\x04\x05\x06\x07\x08\x09", 12);

std::vector<std::string> Expected(std::initializer_list<const char*> head, int wholeRecords,
                                  std::initializer_list<const char*> tail) {
    std::vector<std::string> out(head.begin(), head.end());
    for (int i = 0; i < wholeRecords; ++i)
        for (const char* m : {"read from file", "checked size", "checked map", "pushed back"}) out.push_back(m);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

}  // namespace

TEST(BestResults, FilesAndTheirMessages) {
    struct Case {
        const char* what;
        bool exists;
        std::string bytes;
        std::vector<int> ids;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"no file", false, "", {}, {"Open File failed"}},
        {"header alone", true, kHeader, {}, Expected({"set pointer", "size=52"}, 0, {"read from file"})},
        {"shorter than the header", true, "RST\x01\x02", {}, Expected({"set pointer", "size=52"}, 0, {"read from file"})},
        {"two records", true, kHeader + RecordBytes(10) + RecordBytes(36), {10, 36},
         Expected({"set pointer", "size=52"}, 2, {"read from file"})},
        {"end record, then more", true, kHeader + RecordBytes(20) + RecordBytes(0) + RecordBytes(21), {20},
         Expected({"set pointer", "size=52"}, 1, {"read from file", "checked size"})},
        {"partial last record", true, kHeader + RecordBytes(31) + RecordBytes(32) + std::string(30, '\x33'),
         {31, 32}, Expected({"set pointer", "size=52"}, 2, {"read from file"})},
        {"unknown and negative ids are kept", true, kHeader + RecordBytes(999) + RecordBytes(-4), {999, -4},
         Expected({"set pointer", "size=52"}, 2, {"read from file"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.exists) folder.WriteFile("pfresult.rst", c.bytes);
        std::vector<BestResult> results(3);  // loading replaces whatever was there
        g_messages.clear();
        EXPECT_EQ(LoadBestResults(results, Record), c.exists);
        std::vector<int> ids;
        for (const BestResult& r : results) ids.push_back(r.stageId);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(g_messages, c.messages);
    }
}

TEST(BestResults, RecordsAreKeptBitForBit) {
    TempFolder folder;
    uint32_t nanBits = 0x7FA5A5A5u;  // a signalling NaN with a payload
    float nan;
    std::memcpy(&nan, &nanBits, sizeof nan);
    const std::string first = RecordBytes(44, -0.0f, nan, -12.5f);
    const std::string second = RecordBytes(45, 1e-45f, 3.4e38f, 0.0f);
    folder.WriteFile("pfresult.rst", kHeader + first + second);
    std::vector<BestResult> results;
    ASSERT_TRUE(LoadBestResults(results, Record));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(Bytes(&results[0], sizeof(BestResult)), first);
    EXPECT_EQ(Bytes(&results[1], sizeof(BestResult)), second);
}

TEST(BestResults, FindGivesTheFirstRecordOfAStage) {
    TempFolder folder;
    folder.WriteFile("pfresult.rst",
                     kHeader + RecordBytes(31, 1, 2, 3) + RecordBytes(12) + RecordBytes(31, 4, 5, 6));
    std::vector<BestResult> results;
    LoadBestResults(results, Record);
    ASSERT_NE(FindBestResult(results, 31), nullptr);
    EXPECT_EQ(FindBestResult(results, 31), &results[0]);
    EXPECT_EQ(FindBestResult(results, 31)->stageTime, 3.0f);
    EXPECT_EQ(FindBestResult(results, 12), &results[1]);
    EXPECT_EQ(FindBestResult(results, 0), nullptr);
    EXPECT_EQ(FindBestResult(results, 13), nullptr);
    EXPECT_EQ(FindBestResult({}, 31), nullptr);
}

// Someone holding the file open for writing keeps it from the reader, as its
// share mode admits readers only.
TEST(BestResults, AFileOpenForWritingElsewhereCannotBeRead) {
    TempFolder folder;
    folder.WriteFile("pfresult.rst", kHeader + RecordBytes(10));
    HANDLE writer = CreateFileA("SavedGames\\pfresult.rst", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    std::vector<BestResult> results;
    g_messages.clear();
    EXPECT_FALSE(LoadBestResults(results, Record));
    EXPECT_EQ(g_messages, std::vector<std::string>{"Open File failed"});
    EXPECT_TRUE(results.empty());
    CloseHandle(writer);

    // A reader alongside is fine.
    HANDLE reader = CreateFileA("SavedGames\\pfresult.rst", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_TRUE(LoadBestResults(results, Record));
    EXPECT_EQ(results.size(), 1u);
    CloseHandle(reader);
}
