#include <gtest/gtest.h>

#include <string>

#include "memory/List.h"
#include "memory/Names.h"
#include "support/AllocationCounter.h"
#include "support/Lists.h"

namespace {

// A record that owns a list, as a rally owns its stages.
struct Owner {
    int id;
    List<int> items;
};

}  // namespace

// Growing keeps every record, in order; a failed Append changes nothing and
// leaks nothing, wherever it falls.
TEST(List, GrowsAndFailsWithoutLoss) {
    const long before = alloc::Live();
    {
        List<Owner> owners;
        for (int i = 0; i < 40; ++i) {
            Owner owner{i, {}};
            for (int k = 0; k <= i % 5; ++k) ASSERT_TRUE(owner.items.Append(k * 10 + i));
            ASSERT_TRUE(owners.Append(std::move(owner)));
            EXPECT_EQ(owner.items.Count(), 0) << "moved from";
        }
        ASSERT_EQ(owners.Count(), 40);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(owners[i].id, i);
            ASSERT_EQ(owners[i].items.Count(), i % 5 + 1);
            EXPECT_EQ(owners[i].items[i % 5], (i % 5) * 10 + i);
        }
        for (int count : {0, 3, 4, 8}) {  // full at 4 and 8: the next Append must grow
            List<int> list;
            for (int i = 0; i < count; ++i) list.Append(i);
            alloc::FailAt(1);
            const bool grew = list.Append(99);
            alloc::FailAt(0);
            EXPECT_EQ(grew, count != 4 && count != 8 && count != 0) << count;
            EXPECT_EQ(list.Count(), grew ? count + 1 : count);
            for (int i = 0; i < count; ++i) EXPECT_EQ(list[i], i);
        }
        List<Owner> taken = std::move(owners);
        EXPECT_EQ(taken.Count(), 40);
        EXPECT_TRUE(owners.Empty());
        owners = std::move(taken);
        EXPECT_EQ(owners.Count(), 40);
    }
    EXPECT_EQ(alloc::Live(), before);
}

// Each name is a copy of its own; a name that finds no storage, for its text
// or for the list, is not kept and leaks nothing.
TEST(Names, CopiesAndFailsWithoutLoss) {
    const long before = alloc::Live();
    {
        Names names;
        std::string text = "0_gravel.lsp";
        ASSERT_TRUE(names.Append(text.c_str()));
        text[0] = '9';
        EXPECT_STREQ(names[0], "0_gravel.lsp");
        SetNames(names, {"a", "b", "c", "d"});
        for (long failing : {1L, 2L}) {  // the text's copy, then the list's growth
            alloc::FailAt(failing);
            EXPECT_FALSE(names.Append("e"));
            alloc::FailAt(0);
            EXPECT_EQ(NamesOf(names), (NameList{"a", "b", "c", "d"})) << failing;
        }
        EXPECT_TRUE(names.Append(""));
        EXPECT_EQ(NamesOf(names), (NameList{"a", "b", "c", "d", ""}));
    }
    EXPECT_EQ(alloc::Live(), before);
}
