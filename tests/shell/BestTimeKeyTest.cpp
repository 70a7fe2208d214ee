/*
 * Checks the best times kept in the settings store under a key made of boss and difficulty names.
 * ReadBestTime turns a missing or non-numeric record into infinity, and StoreIfBest writes only a
 * strictly lower time, returning whether it wrote.
 */
#include "shell/BestTimeKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/core/SettingsStore.h"
#include "shell/Boss.h"
#include "shell/Difficulty.h"

namespace {

TEST(BestTimeKeyTest, TheKeyIsBossDashDifficultyWithoutSpaces) {
    EXPECT_EQ(BestTimeKey("广智", "齐天"), "广智-齐天");
    EXPECT_EQ(BestTimeKey("大圣残躯", "行者"), "大圣残躯-行者");
}

TEST(BestTimeKeyTest, NineDistinctKeys) {
    // The set drops duplicates, so nine entries from three bosses and three difficulties show that
    // no two pairs share a record.
    std::set<std::string> keys;
    for (Boss b : kAllBosses) {
        for (Difficulty d : kAllDifficulties)
            keys.insert(BestTimeKey(BossDisplayName(b), DifficultyDisplayName(d)));
    }
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys.count("虎先锋-入圣"), 1u);
}

TEST(BestTimeKeyTest, AMissingOrUnreadableRecordReadsAsInfinity) {
    platform::SettingsStore store;
    EXPECT_TRUE(std::isinf(ReadBestTime(store, "广智", "齐天")));
    store.SetString("广智-齐天", "fast");
    EXPECT_TRUE(std::isinf(ReadBestTime(store, "广智", "齐天")));
    // The number replaces the text under the same key, and the record is readable again.
    store.SetFloat("广智-齐天", 59.9994f);
    EXPECT_FLOAT_EQ(ReadBestTime(store, "广智", "齐天"), 59.9994f);
    EXPECT_TRUE(std::isinf(ReadBestTime(store, "广智", "入圣")));
}

}  // namespace

namespace {

TEST(BestTimeKeyTest, StoreIfBestKeepsAnEqualTimeAndTakesOnlyALowerOne) {
    platform::SettingsStore store;
    EXPECT_TRUE(StoreIfBest(store, "连战", "行者", 80.2f));
    // An equal time is no improvement, so it returns false.
    EXPECT_FALSE(StoreIfBest(store, "连战", "行者", 80.2f));
    EXPECT_FALSE(StoreIfBest(store, "连战", "行者", 95.0f));
    EXPECT_FLOAT_EQ(store.GetFloat("连战-行者"), 80.2f);
    EXPECT_TRUE(StoreIfBest(store, "连战", "行者", 79.0f));
    EXPECT_FLOAT_EQ(store.GetFloat("连战-行者"), 79.0f);
    // A damaged record counts as none: any time replaces it.
    store.SetString("连战-齐天", "fast");
    EXPECT_TRUE(StoreIfBest(store, "连战", "齐天", 300.0f));
}

}  // namespace
