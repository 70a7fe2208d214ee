// The three difficulty tables: each level's values, and selections kept apart per boss.
#include <gtest/gtest.h>

#include <array>

#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "bosses/HXF_ToughLevel.h"

namespace {

// Turns 0, 1 and 2 into the three selector calls, in the order of the currentToughLevel values, so
// a case's level serves both as the call and as the expected enum value. Another number selects
// nothing and leaves the table as it was. It is a template because the tables share these method
// names.
template <class T>
void Select(T& table, int level) {
    if (level == 0) table.SetToughLevel_xingzhe();
    if (level == 1) table.SetToughLevel_rusheng();
    if (level == 2) table.SetToughLevel_qitian();
}

TEST(GuangZhi_ToughLevelTest, EachLevelFillsTheFields) {
    struct Case {
        int level;
        std::array<int, 8> values;  // in field order
    };
    const Case cases[] = {{0, {800, 15, 30, 30, 30, 80, 60, 10}},
                          {1, {1200, 15, 40, 40, 40, 100, 80, 15}},
                          {2, {1600, 20, 49, 49, 45, 160, 100, 20}}};
    // One table passes through the three levels in turn. A field that a selection failed to write
    // would keep the previous number, for example 80 in heavyAtkFinal_damage where level 1 wants
    // 100.
    GuangZhi_ToughLevel t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Select(t, c.level);
        EXPECT_EQ(static_cast<int>(t.currentToughLevel), c.level);
        const std::array<int, 8> got = {t.maxHealth,      t.maxGuard,          t.upAtk_damage,
                                        t.downAtk_damage, t.heavyAtk_damage,   t.heavyAtkFinal_damage,
                                        t.dashAtk_damage, t.distanceAtk_damage};
        EXPECT_EQ(got, c.values);
    }
    // The same 160 that the field received at level 2, here read from the dictionary by its key.
    EXPECT_EQ(t.qitian_DamageDict.at("heavyAtkFinal"), 160);
    EXPECT_EQ(t.xingzhe_DamageDict.size(), 8u);
}

TEST(HXF_ToughLevelTest, EachLevelFillsTheFields) {
    struct Case {
        int level;
        std::array<int, 14> values;
    };
    // After health and guard come the twelve damage numbers that HXF_SetDataTest also spells out,
    // so a change of balance has to be made in both tests.
    const Case cases[] = {{0, {1000, 20, 60, 60, 20, 10, 90, 50, 50, 50, 20, 20, 46, 50}},
                          {1, {1600, 20, 90, 90, 30, 15, 120, 80, 70, 90, 30, 30, 60, 70}},
                          {2, {2200, 30, 120, 120, 45, 19, 150, 110, 100, 120, 45, 45, 80, 90}}};
    HXF_ToughLevel t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Select(t, c.level);
        EXPECT_EQ(static_cast<int>(t.currentToughLevel), c.level);
        const std::array<int, 14> got = {t.maxHealth,          t.maxGuard,
                                         t.fallAttack1_damage, t.fallAttack2_damage,
                                         t.gouQuan_damage,     t.kick_damage,
                                         t.baDaoZhan_damage,   t.duanYeZhan_damage,
                                         t.zhongCai_damage,    t.zhiQuan_damage,
                                         t.huXiao1_damage,     t.huXiao2_damage,
                                         t.xiaPiZhan_damage,   t.shangLiaoZhan_damage};
        EXPECT_EQ(got, c.values);
    }
}

TEST(DaSheng_ToughLevelTest, EachLevelFillsTheKeyedFields) {
    struct Case {
        int level;
        int maxHealth, maxGuard, prejab, slash, heavyAttack3, flower, tr2_slash_1, tr2_jab_4,
            tr2_distanceatk_1;
    };
    // tr2_slash_1 is 50 at each level, so it cannot show a missed write; the other columns change
    // at least once.
    const Case cases[] = {{0, 1400, 20, 25, 15, 90, 5, 50, 10, 15},
                          {1, 2000, 20, 35, 25, 130, 15, 50, 20, 30},
                          {2, 2600, 30, 45, 35, 180, 25, 50, 45, 40}};
    DaSheng_ToughLevel t;
    t.tr2_sweep_2 = 77;  // a field without a key keeps its authored value
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Select(t, c.level);
        EXPECT_EQ(static_cast<int>(t.currentToughLevel), c.level);
        EXPECT_EQ(t.maxHealth, c.maxHealth);
        EXPECT_EQ(t.maxGuard, c.maxGuard);
        EXPECT_EQ(t.prejab, c.prejab);
        EXPECT_EQ(t.slash, c.slash);
        EXPECT_EQ(t.heavyAttack3, c.heavyAttack3);
        EXPECT_EQ(t.flower, c.flower);
        EXPECT_EQ(t.tr2_slash_1, c.tr2_slash_1);
        EXPECT_EQ(t.tr2_jab_4, c.tr2_jab_4);
        EXPECT_EQ(t.tr2_distanceatk_1, c.tr2_distanceatk_1);
        // Checked in each pass, so the 77 has to survive all three selections.
        EXPECT_EQ(t.tr2_sweep_2, 77);
    }
    EXPECT_EQ(t.qitian_DamageDict.size(), 29u);
}

// The tiger is set to level 1 before the other two go to level 2, so a shared selection would show
// in its currentToughLevel. Health alone would not tell: 1600 is the tiger's value at level 1 and
// also guangZhi's at level 2.
TEST(ToughLevelTables, SelectingForOneBossLeavesTheOthersAlone) {
    GuangZhi_ToughLevel guangZhi;
    HXF_ToughLevel tiger;
    DaSheng_ToughLevel daSheng;
    tiger.SetToughLevel_rusheng();
    daSheng.SetToughLevel_qitian();
    guangZhi.SetToughLevel_qitian();
    EXPECT_EQ(tiger.maxHealth, 1600);
    EXPECT_EQ(static_cast<int>(tiger.currentToughLevel), 1);
    EXPECT_EQ(daSheng.maxHealth, 2600);
    EXPECT_EQ(guangZhi.maxHealth, 1600);
}

// These are the level 0 numbers from the first test, present without a selector having been
// called.
TEST(ToughLevelTables, BeforeAnySelectionTheFieldsHoldTheXingzheValues) {
    GuangZhi_ToughLevel t;
    EXPECT_EQ(static_cast<int>(t.currentToughLevel), 0);
    EXPECT_EQ(t.maxHealth, 800);
    EXPECT_EQ(t.distanceAtk_damage, 10);
}

}  // namespace
