#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "text/Put.h"
#include "text/TextBuilder.h"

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
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature)
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    // Natively, also into a buffer of exactly `size` bytes, which
    // AddressSanitizer guards: a write past it stops the run.
    std::unique_ptr<char[]> exact(new char[size + (size == 0)]);
    write(exact.get(), size);
#endif
#endif
    std::vector<char> storage(size + 8, kCanary);
    char* result = write(storage.data(), size);
    EXPECT_EQ(result, storage.data());
    *untouched = true;
    for (size_t i = size; i < storage.size(); ++i) *untouched = *untouched && storage[i] == kCanary;
    if (size == 0) return storage[0] == kCanary ? "<untouched>" : "<written>";
    return std::string(storage.data(), strnlen(storage.data(), size));
}

}  // namespace

// The same text built three ways: whole, piece by piece, and with numbers.
TEST(TextBuilder, CutsAtTheBuffersEnd) {
    using Build = char* (*)(char*, size_t);
    const Build builds[] = {
        [](char* b, size_t n) { return const_cast<char*>(TextBuilder(b, n).Add("3) Britain 3").Text()); },
        [](char* b, size_t n) {
            return const_cast<char*>(TextBuilder(b, n).Add("3) ").Add("Brit").Add("ain 3").Text());
        },
        [](char* b, size_t n) { return const_cast<char*>(TextBuilder(b, n).Add(3).Add(") Britain ").Add(3).Text()); },
    };
    for (const Cut& cut : kCuts) {
        const std::string expected = cut.text ? cut.text : "<untouched>";
        for (size_t way = 0; way < 3; ++way) {
            bool untouched = false;
            EXPECT_EQ(Written(cut.size, builds[way], &untouched), expected) << "way " << way << ", size " << cut.size;
            EXPECT_TRUE(untouched) << "way " << way << " wrote past a buffer of " << cut.size;
        }
    }
}

TEST(TextBuilder, Pieces) {
    char buffer[64];
    EXPECT_STREQ(TextBuilder(buffer).Add("gravel.lsp", 6).Text(), "gravel");
    EXPECT_STREQ(TextBuilder(buffer).Add("abc", 10).Text(), "abc");
    EXPECT_STREQ(TextBuilder(buffer).Add("abc", 0).Text(), "");
    EXPECT_STREQ(TextBuilder(buffer).Add(static_cast<const char*>(nullptr)).Text(), "(null)");
    EXPECT_STREQ(TextBuilder(buffer).Add(0).Add(" ").Add(-7).Add(" ").Add(2147483647).Add(" ").Add(-2147483647 - 1).Text(),
                 "0 -7 2147483647 -2147483648");
    EXPECT_STREQ(TextBuilder(buffer).Add(4294967295u).Add(" ").Add(7u).Text(), "4294967295 7");
    EXPECT_EQ(TextBuilder(buffer).Add("abc").Text(), buffer);
}

// The decimal writer at each change in the number of digits, and at its
// largest value: the text, its terminator and the end it returns.
TEST(PutNumber, AtItsBoundaries) {
    const struct {
        unsigned value;
        const char* text;
    } kCases[] = {{0, "0"}, {9, "9"}, {10, "10"}, {11, "11"}, {99, "99"}, {100, "100"},
                  {999999999u, "999999999"}, {1000000000u, "1000000000"}, {4294967295u, "4294967295"}};
    for (const auto& c : kCases) {
        char buffer[16];
        std::memset(buffer, kCanary, sizeof buffer);
        const char* end = PutNumber(buffer, c.value);
        EXPECT_STREQ(buffer, c.text) << c.value;
        EXPECT_EQ(end, buffer + std::strlen(c.text)) << c.value;
        EXPECT_EQ(buffer[std::strlen(c.text) + 1], kCanary) << c.value;
    }
}

// A name is copied with its whole slot: one that fills it (15 characters in
// 16, 31 in 32) ends at the slot's last byte, its terminator, whatever the
// buffer held before.
TEST(Text, NamesThatFillTheirSlot) {
    static constexpr Name<16> kFull = "Fifteen letters";
    static constexpr Name<32> kFullWide = "Thirty-one letters in its slot.";
    static constexpr Name<16> kShort = "Dry";
    static_assert(sizeof "Fifteen letters" == 16 && sizeof "Thirty-one letters in its slot." == 32, "full slots");
    char buffer[48];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PutName<16>(buffer, kFull.text), buffer + 15);
    EXPECT_STREQ(buffer, "Fifteen letters");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PutName<32>(buffer, kFullWide.text), buffer + 31);
    EXPECT_STREQ(buffer, "Thirty-one letters in its slot.");
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PutName<16>(buffer, kShort.text), buffer + 3);
    EXPECT_STREQ(buffer, "Dry");
}
