/*
 * Tests the function that draws a random index while avoiding the recent ones, which the caller
 * holds in a vector and passes in again on each call. The tests check the returned indices
 * together with what is left in that vector, and those that draw at random seed the generator
 * first.
 */
#include "audio/NonRepeatPick.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace {

struct PickCase {
    int count;
    int maxNonRepeat;
    int window;  // no index may come back within this many picks
};

TEST(NonRepeatPickTest, NoIndexComesBackWhileItIsRecent) {
    const PickCase cases[] = {{3, 1, 1}, {3, 2, 2}, {5, 3, 3}, {2, 1, 1}};
    for (const PickCase& c : cases) {
        platform::Random::Seed(11);
        std::vector<int> recent, history;
        for (int i = 0; i < 300; ++i) {
            const int pick = NonRepeatPick(c.count, recent, c.maxNonRepeat);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, c.count);
            // Looks back at most `window` picks, and fewer at the start while the history is still
            // short.
            for (int back = 1; back <= c.window && back <= static_cast<int>(history.size()); ++back)
                EXPECT_NE(history[history.size() - static_cast<std::size_t>(back)], pick)
                    << "count " << c.count;
            history.push_back(pick);
            EXPECT_LE(static_cast<int>(recent.size()), c.maxNonRepeat);
        }
    }
}

TEST(NonRepeatPickTest, WithEveryIndexRecentAnyIndexMayCome) {
    platform::Random::Seed(3);
    // With one index and a memory of one, index 0 is recent from the second call on, yet it must
    // still be returned.
    std::vector<int> recent;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(NonRepeatPick(1, recent, 1), 0);
    // Three indices all barred by a long memory: picks go on.
    std::vector<int> full = {0, 1, 2};
    EXPECT_GE(NonRepeatPick(3, full, 5), 0);
}

TEST(NonRepeatPickTest, ZeroKeepsNothingSoRepeatsHappen) {
    platform::Random::Seed(5);
    std::vector<int> recent;
    int repeats = 0, last = -1;
    for (int i = 0; i < 300; ++i) {
        const int pick = NonRepeatPick(3, recent, 0);
        repeats += pick == last ? 1 : 0;
        last = pick;
        EXPECT_TRUE(recent.empty());
    }
    EXPECT_GT(repeats, 30);
}

TEST(NonRepeatPickTest, AnEmptyArrayPicksNothingAndRemembersNothing) {
    std::vector<int> recent = {1};
    EXPECT_EQ(NonRepeatPick(0, recent, 1), -1);
    EXPECT_EQ(recent, std::vector<int>{1});
}

}  // namespace
