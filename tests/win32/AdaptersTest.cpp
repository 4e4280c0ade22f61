// The Windows adapters on real files: the folder search's own order and case
// rules, and the results file's share mode.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/CarSetups.h"
#include "results/BestResults.h"
#include "support/FakePorts.h"
#include "support/ImportHook.h"
#include "support/Lists.h"
#include "support/Records.h"
#include "support/TempFolder.h"
#include "win32/Adapters.h"

namespace {


struct Scan {
    CarEntry cars[kCarSlots];
    Scan() {
        Win32FolderSearch search;
        ScanCarSetups(cars, search);
    }
};

// The platform's own listing, to show that the scan keeps its order.
NameList PlatformOrder(const char* pattern) {
    NameList names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::vector<int> Ids(const List<BestResult>& results) {
    std::vector<int> ids;
    for (const BestResult& r : results) ids.push_back(r.stageId);
    return ids;
}

}  // namespace

TEST(Win32FolderSearch, EachSlotListsItsOwnFiles) {
    TempFolder folder;
    for (const char* name : {"3_a.lsp", "3_b.lsp", "4_c.lsp", "12_rally.lsp", "5.lsp", "6_x.txt", "x3_y.lsp"})
        folder.WriteFile(name);
    folder.MakeFolder("2_old.lsp");  // a folder is listed like a file
    Scan scan;
    NameList slot3 = NamesOf(scan.cars[3].setupFiles);
    std::sort(slot3.begin(), slot3.end());
    EXPECT_EQ(slot3, (NameList{"3_a.lsp", "3_b.lsp"}));
    EXPECT_EQ(NamesOf(scan.cars[4].setupFiles), NameList{"4_c.lsp"});
    EXPECT_EQ(NamesOf(scan.cars[1].setupFiles), NameList{"12_rally.lsp"});
    EXPECT_EQ(NamesOf(scan.cars[2].setupFiles), NameList{"2_old.lsp"});
    EXPECT_EQ(NamesOf(scan.cars[5].setupFiles), NameList{"5.lsp"});
    for (int slot : {0, 6, 7}) EXPECT_TRUE(scan.cars[slot].setupFiles.Empty()) << slot;
}

TEST(Win32FolderSearch, KeepsTheSearchOrderAndItsCaseRules) {
    TempFolder folder;
    for (const char* name : {"7_zeta.lsp", "7_alpha.lsp", "7_MIX.LSP", "7_mid.lsp", "7_beta.Lsp"})
        folder.WriteFile(name);
    Scan scan;
    EXPECT_EQ(NamesOf(scan.cars[7].setupFiles), PlatformOrder("SavedGames\\7*.lsp"));
    EXPECT_EQ(scan.cars[7].setupFiles.Count(), 5);
}

TEST(Win32FolderSearch, NoSavedGamesFolder) {
    TempFolder folder(false);
    Scan scan;
    for (const CarEntry& car : scan.cars) EXPECT_TRUE(car.setupFiles.Empty());
}

TEST(Win32FolderSearch, LongNamesAsThePlatformGivesThem) {
    TempFolder folder;
    auto name = [](size_t length) { return "1_" + std::string(length - 6, 'n') + ".lsp"; };
    for (size_t length : {246u, 248u, 249u, 255u}) folder.WriteFile(name(length));
    ASSERT_EQ(PlatformOrder("SavedGames\\1*.lsp").size(), 4u) << "the search lists all four";
    Scan scan;
    std::vector<size_t> kept;
    for (const std::string& file : NamesOf(scan.cars[1].setupFiles)) kept.push_back(file.size());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<size_t>{246u, 248u}));
}

TEST(Win32ResultsFile, ReadsTheGamesFile) {
    struct Case {
        const char* what;
        bool exists;
        std::string bytes;
        std::vector<int> ids;
        size_t messages;
    };
    const Case cases[] = {
        {"no file", false, "", {}, 1},
        {"header alone", true, HeaderBytes(), {}, 3},
        {"two records and a partial one", true,
         HeaderBytes() + RecordBytes(10) + RecordBytes(36) + std::string(30, '\x33'), {10, 36}, 11},
        {"end record, then more", true, HeaderBytes() + RecordBytes(20) + RecordBytes(0) + RecordBytes(21),
         {20}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        if (c.exists) folder.WriteFile("pfresult.rst", c.bytes);
        List<BestResult> results;
        Win32ResultsFile file;
        debuglog::Messages().clear();
        EXPECT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Record) == Loaded::kRead, c.exists);
        EXPECT_EQ(Ids(results), c.ids);
        EXPECT_EQ(debuglog::Messages().size(), c.messages);
    }
}

// Someone holding the file open for writing keeps it from the reader, as its
// share mode admits readers only.
TEST(Win32ResultsFile, AFileOpenForWritingElsewhereCannotBeRead) {
    TempFolder folder;
    folder.WriteFile("pfresult.rst", HeaderBytes() + RecordBytes(10));
    HANDLE writer = CreateFileA("SavedGames\\pfresult.rst", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    List<BestResult> results;
    debuglog::Messages().clear();
    {
        Win32ResultsFile file;
        EXPECT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Record), Loaded::kNoFile);
    }
    EXPECT_EQ(debuglog::Messages(), std::vector<std::string>{"Open File failed"});
    EXPECT_TRUE(results.Empty());
    CloseHandle(writer);

    // A reader alongside is fine.
    HANDLE reader = CreateFileA("SavedGames\\pfresult.rst", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    {
        Win32ResultsFile file;
        EXPECT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Ignore), Loaded::kRead);
    }
    EXPECT_EQ(results.Count(), 1);
    CloseHandle(reader);
}

namespace {

// The real adapter, with the folder checked before every search begins.
class CheckedSearch final : public FolderSearch {
public:
    int searches = 0;
    int busy = 0;  // searches begun while an earlier one was still open
    const char* First(const char* pattern) override {
        ++searches;
        if (!SavedGamesFree()) ++busy;
        return real_.First(pattern);
    }
    const char* Next() override { return real_.Next(); }
    void Close() override { real_.Close(); }

private:
    Win32FolderSearch real_;
};

}  // namespace

// Every search is released, for every car slot, with and without matching files.
TEST(Win32FolderSearch, EverySearchIsClosed) {
    TempFolder folder;
    for (const char* name : {"0_a.lsp", "0_b.lsp", "3_c.lsp", "7_d.lsp"}) folder.WriteFile(name);
    {
        WIN32_FIND_DATAA found;
        HANDLE open = FindFirstFileA("SavedGames\\*.lsp", &found);
        ASSERT_NE(open, INVALID_HANDLE_VALUE);
        ASSERT_FALSE(SavedGamesFree()) << "the check must see an open search";
        FindClose(open);
        ASSERT_TRUE(SavedGamesFree());
    }
    CarEntry cars[kCarSlots];
    {
        CheckedSearch search;
        ScanCarSetups(cars, search);
        EXPECT_EQ(search.searches, kCarSlots);
        EXPECT_EQ(search.busy, 0);
        EXPECT_TRUE(SavedGamesFree()) << "the last search is closed";
    }
    EXPECT_EQ(cars[0].setupFiles.Count(), 2);
}

// The results file is closed however the reading ends.
TEST(Win32ResultsFile, TheFileIsClosedAfterReading) {
    for (const std::string& bytes : {HeaderBytes() + RecordBytes(10) + RecordBytes(0), HeaderBytes() + "x",
                                     HeaderBytes() + RecordBytes(11)}) {
        TempFolder folder;
        folder.WriteFile("pfresult.rst", bytes);
        List<BestResult> results;
        Win32ResultsFile file;
        EXPECT_EQ(LoadBestResults(results, file, kResultsPath, debuglog::Ignore), Loaded::kRead);
        EXPECT_TRUE(ResultsWritable());
    }
}

namespace {

// The platform's search calls, counted on their way through the import table.
struct SearchCalls {
    HANDLE (WINAPI* findFirst)(LPCSTR, LPWIN32_FIND_DATAA) = nullptr;
    BOOL (WINAPI* findClose)(HANDLE) = nullptr;
    std::vector<HANDLE> open;
    int opened = 0;
    int openAtFirst = 0;  // searches still open when a new one began
    int unknownCloses = 0;
};
SearchCalls g_search;

HANDLE WINAPI CountedFindFirst(LPCSTR pattern, LPWIN32_FIND_DATAA found) {
    g_search.openAtFirst += static_cast<int>(g_search.open.size());
    HANDLE handle = g_search.findFirst(pattern, found);
    if (handle != INVALID_HANDLE_VALUE) {
        g_search.open.push_back(handle);
        ++g_search.opened;
    }
    return handle;
}

BOOL WINAPI CountedFindClose(HANDLE handle) {
    auto at = std::find(g_search.open.begin(), g_search.open.end(), handle);
    if (at == g_search.open.end())
        ++g_search.unknownCloses;
    else
        g_search.open.erase(at);
    return g_search.findClose(handle);
}

}  // namespace

// Every handle FindFirstFileA gives is released by FindClose before the next
// slot's search begins, for slots with and without matching files. (Wine
// lets go of the folder when a listing ends, so an exclusive open of it
// cannot show a search left open after a whole listing; the calls can.)
TEST(Win32FolderSearch, EveryFoundSearchIsReleasedBeforeTheNext) {
    TempFolder folder;
    for (const char* name : {"0_a.lsp", "0_b.lsp", "3_c.lsp", "4_d.lsp", "7_e.lsp", "7_f.lsp"}) folder.WriteFile(name);
    g_search = SearchCalls();
    g_search.findFirst = reinterpret_cast<decltype(g_search.findFirst)>(
        HookImport("kernel32.dll", "FindFirstFileA", reinterpret_cast<void*>(CountedFindFirst)));
    g_search.findClose = reinterpret_cast<decltype(g_search.findClose)>(
        HookImport("kernel32.dll", "FindClose", reinterpret_cast<void*>(CountedFindClose)));
    ASSERT_TRUE(g_search.findFirst && g_search.findClose) << "the program imports both";
    {
        Scan scan;
        EXPECT_EQ(scan.cars[7].setupFiles.Count(), 2);
    }
    HookImport("kernel32.dll", "FindFirstFileA", reinterpret_cast<void*>(g_search.findFirst));
    HookImport("kernel32.dll", "FindClose", reinterpret_cast<void*>(g_search.findClose));
    EXPECT_EQ(g_search.opened, 4) << "slots 0, 3, 4 and 7 have files";
    EXPECT_TRUE(g_search.open.empty()) << g_search.open.size() << " searches left open";
    EXPECT_EQ(g_search.openAtFirst, 0);
    EXPECT_EQ(g_search.unknownCloses, 0);
}
