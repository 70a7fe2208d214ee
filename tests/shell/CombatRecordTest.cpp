/*
 * Checks that CombatRecord's difficulty setters and Set_Bossname put the right display names into
 * its string fields and touch nothing when they should not.
 */
#include "shell/CombatRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CombatRecordTest, TheDifficultyButtonsWriteTheDisplayNames) {
    struct Case {
        // Pointers to members let one loop run all six setters, each paired with the field it must
        // write.
        void (CombatRecord::*set)();
        std::string CombatRecord::*field;
        const char* name;
    };
    const Case cases[] = {
        {&CombatRecord::SetDifficulty_xingzhe, &CombatRecord::difficulty, "行者"},
        {&CombatRecord::SetDifficulty_rusheng, &CombatRecord::difficulty, "入圣"},
        {&CombatRecord::SetDifficulty_qitian, &CombatRecord::difficulty, "齐天"},
        {&CombatRecord::PointDifficulty_xingzhe, &CombatRecord::currentPointDifficulty, "行者"},
        {&CombatRecord::PointDifficulty_rusheng, &CombatRecord::currentPointDifficulty, "入圣"},
        {&CombatRecord::PointDifficulty_qitian, &CombatRecord::currentPointDifficulty, "齐天"},
    };
    for (const Case& c : cases) {
        CombatRecord record;
        // Both fields start with a marker, so a setter that writes the wrong one is noticed.
        record.difficulty = "before";
        record.currentPointDifficulty = "before";
        (record.*c.set)();
        EXPECT_EQ(record.*c.field, c.name);
        // The other difficulty field is left alone.
        const bool chose = c.field == &CombatRecord::difficulty;
        // Looks at the field this setter was not meant to write.
        EXPECT_EQ(chose ? record.currentPointDifficulty : record.difficulty, "before");
    }
}

TEST(CombatRecordTest, TheBossIndexNamesTheBossAndOtherIndicesChangeNothing) {
    struct Case {
        int bossIndex;
        const char* name;
    };
    const Case cases[] = {{1, "大圣残躯"},  {2, "虎先锋"},    {3, "广智"},
                          {0, "unchanged"}, {4, "unchanged"}, {-3, "unchanged"}};
    for (const Case& c : cases) {
        CombatRecord record;
        // The marker doubles as the expected result for indices outside 1 to 3, where the name
        // must stay as it was.
        record.boss_name = "unchanged";
        record.Set_Bossname(c.bossIndex);
        EXPECT_EQ(record.boss_name, c.name) << c.bossIndex;
    }
}

}  // namespace
