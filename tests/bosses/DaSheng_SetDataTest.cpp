/*
 * Builds a boss by hand, lets the applier copy one selected level from the table, and reads the
 * results back from the record and the hit areas. The first test checks each of the thirty areas
 * for one level; the second runs three levels and looks at one area and the health. Both go
 * through the same builder, so the level has to be selected on the table before the boss is built.
 */
#include "bosses/DaSheng_SetData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bosses/DaSheng_ToughLevel.h"
#include "platform/core/Object.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace {

using S = DaSheng_SetData;
using Field = platform::Ref<Attack> S::*;

class DaSheng_SetDataTest : public platform::testing::WorldTest {
  protected:
    // Every hit area of the applier, each with an authored damage of 7.
    struct Built {
        // Borrowed pointers: the record and the areas belong to the boss object in the test world,
        // so a Built must not be used after that world is gone.
        Data* data;
        std::vector<std::pair<Field, Attack*>> areas;
        // Linear search by pointer-to-member. A field missing from the builder's list gives null,
        // and the tests dereference the result unchecked, so a field added to an expectation must
        // also be added to that list.
        Attack* area(Field f) const {
            for (const auto& [field, attack] : areas)
                if (field == f) return attack;
            return nullptr;
        }
    };
    // The applier is left pointing at the caller's table, so the table has to outlive its use by
    // the boss.
    Built Build(DaSheng_ToughLevel& table) {
        platform::Object& boss = world.CreateObject("dasheng");
        Built b{&boss.AddComponent<Data>(), {}};
        auto& applier = boss.AddComponent<DaSheng_SetData>();
        applier.daSheng_ToughLevel = &table;
        applier.data = b.data;
        const Field fields[] = {
            &S::slash,           &S::heavyAttack2,
            &S::heavyAttack3,    &S::normalSlash,
            &S::slashGuard1,     &S::standGuard1,
            &S::standGuard2,     &S::prejab,
            &S::prejab2,         &S::jab,
            &S::tr2_sweep_1,     &S::tr2_sweep_2,
            &S::tr2_sweep_8,     &S::tr2_sweep_9,
            &S::tr2_slash_1,     &S::tr2_slash_2,
            &S::tr2_slash_4,     &S::tr2_upatk_1,
            &S::tr2_upatk_4,     &S::tr2_jab_2,
            &S::tr2_jab_4,       &S::tr2_flourish_1,
            &S::tr2_flourish_2,  &S::tr2_flourish_3,
            &S::tr2_flourish_4,  &S::tr2_downkick_1,
            &S::tr2_frontkick_1, &S::tr2_frontpunch_1,
            &S::tr2_stand_2,     &S::tr2_distanceatk_1,
        };
        for (Field f : fields) {
            Attack& attack = boss.CreateChild("area").AddComponent<Attack>();
            // 7 occurs in no keyed damage the tests expect, so an area still at 7 was left alone
            // by the applier, as with tr2_sweep_2.
            attack.Damage = 7;
            applier.*f = &attack;
            b.areas.push_back({f, &attack});
        }
        // Runs last because the references above are filled only after the component has been
        // added.
        applier.SetNewData();
        return b;
    }
};

// 齐天: 2600 health, a guard of 30, both jab wind-ups at the prejab value, the flourish areas from
// the "tr2_flourish_" keys; the areas without a key keep their authored damage.
TEST_F(DaSheng_SetDataTest, QitianGivesItsHealthGuardAndKeyedDamages) {
    DaSheng_ToughLevel table;
    table.SetToughLevel_qitian();
    const Built b = Build(table);
    EXPECT_EQ(b.data->maxHealth, 2600.0f);
    EXPECT_EQ(b.data->guard, 30.0f);
    const std::pair<Field, int> expected[] = {
        {&S::slash, 35},           {&S::heavyAttack2, 170},
        {&S::heavyAttack3, 180},   {&S::normalSlash, 150},
        {&S::slashGuard1, 45},     {&S::standGuard1, 45},
        {&S::standGuard2, 150},    {&S::prejab, 45},
        {&S::prejab2, 45},         {&S::jab, 150},
        {&S::tr2_sweep_1, 110},    {&S::tr2_sweep_2, 7},
        {&S::tr2_sweep_8, 45},     {&S::tr2_sweep_9, 45},
        {&S::tr2_slash_1, 50},     {&S::tr2_slash_2, 7},
        {&S::tr2_slash_4, 35},     {&S::tr2_upatk_1, 40},
        {&S::tr2_upatk_4, 40},     {&S::tr2_jab_2, 45},
        {&S::tr2_jab_4, 45},       {&S::tr2_flourish_1, 25},
        {&S::tr2_flourish_2, 25},  {&S::tr2_flourish_3, 25},
        {&S::tr2_flourish_4, 7},   {&S::tr2_downkick_1, 45},
        {&S::tr2_frontkick_1, 30}, {&S::tr2_frontpunch_1, 35},
        {&S::tr2_stand_2, 45},     {&S::tr2_distanceatk_1, 40},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.area(expected[i].first)->Damage, expected[i].second);
    }
    // The applier reports success at Warning level, so the check has to ask for that level.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "成功设置boss新数值"));
}

// The first slash of the tr2_ set deals 50 at every level; health follows the level.
TEST_F(DaSheng_SetDataTest, TheFirstTr2SlashDeals50AtEveryLevel) {
    const std::pair<void (DaSheng_ToughLevel::*)(), float> levels[] = {
        {&DaSheng_ToughLevel::SetToughLevel_xingzhe, 1400.0f},
        {&DaSheng_ToughLevel::SetToughLevel_rusheng, 2000.0f},
        {&DaSheng_ToughLevel::SetToughLevel_qitian, 2600.0f}};
    for (const auto& [select, health] : levels) {
        SCOPED_TRACE(health);
        // A fresh table and boss for each level, so no value from the previous pass can satisfy
        // the checks.
        DaSheng_ToughLevel table;
        (table.*select)();
        const Built b = Build(table);
        EXPECT_EQ(b.data->maxHealth, health);
        EXPECT_EQ(b.area(&S::tr2_slash_1)->Damage, 50);
    }
}

}  // namespace
