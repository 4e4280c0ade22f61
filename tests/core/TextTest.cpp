#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/Text.h"

namespace {

// How a text of 12 characters is cut at each buffer size: nothing written
// for 0, always a terminator otherwise, never a byte past the buffer.
struct Cut {
    size_t size;
    const char* text;  // null: the buffer is left as it was
};
const Cut kCuts[] = {
    {0, nullptr},
    {1, ""},
    {2, "3"},
    {12, "3) Britain "},   // one short
    {13, "3) Britain 3"},  // exact fit
    {14, "3) Britain 3"},
};

constexpr char kCanary = '\x7e';

// Runs `write` on a buffer of `size` bytes that lies in a larger one, and
// gives what it holds; the bytes after it must be untouched.
template <typename Write>
std::string Written(size_t size, Write write, bool* untouched) {
    std::vector<char> storage(size + 8, kCanary);
    char* result = write(storage.data(), size);
    EXPECT_EQ(result, storage.data());
    *untouched = true;
    for (size_t i = size; i < storage.size(); ++i) *untouched = *untouched && storage[i] == kCanary;
    if (size == 0) return storage[0] == kCanary ? "<untouched>" : "<written>";
    return std::string(storage.data(), strnlen(storage.data(), size));
}

}  // namespace

TEST(Text, CopyAndComposeCutAtTheBuffersEnd) {
    for (const Cut& cut : kCuts) {
        const std::string expected = cut.text ? cut.text : "<untouched>";
        bool untouched = false;
        EXPECT_EQ(Written(cut.size, [](char* b, size_t n) { return CopyText(b, n, "3) Britain 3"); }, &untouched),
                  expected)
            << "CopyText, size " << cut.size;
        EXPECT_TRUE(untouched) << "CopyText wrote past a buffer of " << cut.size;
        EXPECT_EQ(Written(cut.size, [](char* b, size_t n) { return Compose(b, n, "%i) %s", 3, "Britain 3"); },
                          &untouched),
                  expected)
            << "Compose, size " << cut.size;
        EXPECT_TRUE(untouched) << "Compose wrote past a buffer of " << cut.size;
    }
}

TEST(Text, CopyStopsAtTheGivenLengthOrTheTerminator) {
    char buffer[16];
    EXPECT_STREQ(CopyText(buffer, sizeof buffer, "gravel.lsp", 6), "gravel");
    EXPECT_STREQ(CopyText(buffer, sizeof buffer, "abc", 10), "abc");
    EXPECT_STREQ(CopyText(buffer, sizeof buffer, "abc", 0), "");
}
