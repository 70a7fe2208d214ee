/*
 * Runs the applier once per difficulty level on a newly built boss and compares the health, the
 * guard and twelve damage numbers with literal values. In each pass one selector fills a table,
 * the table and twelve hit areas are handed to the applier, and SetNewData copies the numbers
 * across. The selection and all the references have to be in place before that call, because the
 * results are read straight after it.
 */
#include "bosses/HXF_SetData.h"

#include <gtest/gtest.h>

#include <array>

#include "bosses/HXF_ToughLevel.h"
#include "platform/core/Object.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace {

class HXF_SetDataTest : public platform::testing::WorldTest {};

// Each level's health, guard and the damage of every hit area, onto the record and the areas.
TEST_F(HXF_SetDataTest, AppliesTheSelectedLevelToRecordAndHitAreas) {
    struct Case {
        void (HXF_ToughLevel::*select)();
        float health, guard;
        std::array<int, 12> damage;  // in the applier's field order
    };
    const Case cases[] = {
        {&HXF_ToughLevel::SetToughLevel_xingzhe, 1000, 20, {60, 60, 20, 10, 90, 50, 50, 50, 20, 20, 46, 50}},
        {&HXF_ToughLevel::SetToughLevel_rusheng, 1600, 20, {90, 90, 30, 15, 120, 80, 70, 90, 30, 30, 60, 70}},
        {&HXF_ToughLevel::SetToughLevel_qitian,
         2200,
         30,
         {120, 120, 45, 19, 150, 110, 100, 120, 45, 45, 80, 90}},
    };
    using S = HXF_SetData;
    // Runs parallel to Case::damage: index i means the same hit area in both, so an entry moved in
    // one list has to move in the other.
    const std::array<platform::Ref<Attack> S::*, 12> areas = {
        &S::fallAttack1, &S::fallAttack2, &S::gouQuan, &S::kick,    &S::baDaoZhan, &S::duanYeZhan,
        &S::zhongCai,    &S::zhiQuan,     &S::huXiao1, &S::huXiao2, &S::xiaPiZhan, &S::shangLiaoZhan};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        HXF_ToughLevel table;
        (table.*c.select)();
        platform::Object& boss = world.CreateObject("tiger");
        Data& data = boss.AddComponent<Data>();
        std::array<Attack*, 12> attacks{};
        auto& applier = boss.AddComponent<HXF_SetData>();
        applier.hXF_ToughLevel = &table;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            attacks[i] = &boss.CreateChild("area").AddComponent<Attack>();
            applier.*areas[i] = attacks[i];
        }
        applier.SetNewData();
        EXPECT_EQ(data.maxHealth, c.health);
        EXPECT_EQ(data.guard, c.guard);
        for (std::size_t i = 0; i < areas.size(); ++i)
            EXPECT_EQ(attacks[i]->Damage, c.damage[i]) << i;
        // The applier points at this pass's local table, so the boss goes before the table leaves
        // scope.
        boss.Destroy();
        Step();
    }
}

}  // namespace
