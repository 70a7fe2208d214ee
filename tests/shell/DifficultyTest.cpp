/*
 * Checks that each difficulty keeps its enum value and converts to its display name and back.
 */
#include "shell/Difficulty.h"

#include <gtest/gtest.h>

namespace {

TEST(DifficultyTest, ValuesAndDisplayNames) {
    struct Case {
        Difficulty difficulty;
        int value;
        std::string_view name;
    };
    const Case cases[] = {
        {Difficulty::xingzhe, 0, "行者"}, {Difficulty::rusheng, 1, "入圣"}, {Difficulty::qitian, 2, "齐天"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.difficulty), c.value);
        EXPECT_EQ(DifficultyDisplayName(c.difficulty), c.name);
        EXPECT_EQ(DifficultyFromDisplayName(c.name), c.difficulty);
    }
    // Enum names, partial names and names with a trailing space give no difficulty, since the
    // match is exact.
    for (std::string_view name : {"", "xingzhe", "齐天 ", "行"})
        EXPECT_FALSE(DifficultyFromDisplayName(name).has_value()) << name;
}

}  // namespace
