/*
 * Checks the boss table in both directions, from enum to index and display name and back.
 */
#include "shell/Boss.h"

#include <gtest/gtest.h>

namespace {

TEST(BossTest, ValuesIndicesAndDisplayNames) {
    struct Case {
        Boss boss;
        int value;
        int index;
        std::string_view name;
    };
    const Case cases[] = {{Boss::DaShengCanQu, 0, 1, "大圣残躯"},
                          {Boss::TigerPioneer, 1, 2, "虎先锋"},
                          {Boss::GuangZhi, 2, 3, "广智"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.boss), c.value);
        // The index is one above the enum value, so GuangZhi is 2 as an enum but 3 as an index.
        EXPECT_EQ(BossIndex(c.boss), c.index);
        EXPECT_EQ(BossDisplayName(c.boss), c.name);
        EXPECT_EQ(BossFromIndex(c.index), c.boss);
        EXPECT_EQ(BossFromDisplayName(c.name), c.boss);
    }
}

TEST(BossTest, IndicesAndNamesOutsideTheTableNameNoBoss) {
    for (int index : {0, 4, -1, 100})
        EXPECT_FALSE(BossFromIndex(index).has_value()) << index;
    // Names must match exactly: a trailing space or a mere beginning is refused.
    for (std::string_view name : {"", "广智 ", "GuangZhi", "大圣"})
        EXPECT_FALSE(BossFromDisplayName(name).has_value()) << name;
}

}  // namespace
