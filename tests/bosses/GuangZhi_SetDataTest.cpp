/*
 * Checks the order in which a boss record gets its numbers: the applier writes the maximum health,
 * guard and hit damages while the object is being created, and the current values follow when the
 * new-game channel is raised. The first test walks three levels through that sequence on one
 * shared table and channel. The second covers an applier with no table, then one with a table but
 * no hit areas.
 */
#include "bosses/GuangZhi_SetData.h"

#include <gtest/gtest.h>

#include "bosses/GuangZhi.h"
#include "bosses/GuangZhiFixture.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "platform/core/Assets.h"
#include "shell/Channels.h"

namespace boss_test {
namespace {

class GuangZhi_SetDataTest : public BossTest {
  protected:
    // The table comes from the shared asset store and the test changes its level, so the store is
    // emptied to keep that level from reaching the next test.
    void TearDown() override { platform::Assets::Clear(); }
};

// The applier acts on creation, before the new-game channel fills health and guard.
TEST_F(GuangZhi_SetDataTest, AppliesTheSelectedLevelBeforeTheNewGameFillsHealth) {
    struct Case {
        int level;
        float health;
        float guard;
        std::array<int, 6> damages;
    };
    // Damages follow the order of the names array below: at level 2 the fourth number, 160,
    // belongs to heavyAtkFinal.
    const Case cases[] = {{0, 800, 15, {30, 30, 30, 80, 60, 10}},
                          {1, 1200, 15, {40, 40, 40, 100, 80, 15}},
                          {2, 1600, 20, {49, 49, 45, 160, 100, 20}}};
    VoidEvent& newGame = channels::newGame.Get();
    auto& table = platform::Assets::Get<GuangZhi_ToughLevel>("GuangZhi_ToughLevel");
    const char* names[6] = {"upAtk", "downAtk", "heavyAtk", "heavyAtkFinal", "dashAtk", "distanceAtk"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.level == 0) table.SetToughLevel_xingzhe();
        if (c.level == 1) table.SetToughLevel_rusheng();
        if (c.level == 2) table.SetToughLevel_qitian();

        std::array<Attack*, 6> areas{};
        // The references are set inside the build callback because the applier acts during
        // creation; set afterwards, they would come too late, as nothing here calls SetNewData.
        platform::Object& o = world.Instantiate(
            [&](platform::Object& root) {
                auto& record = root.AddComponent<Data>();
                // 100 and 5 match no level, so a maximum still holding them was not written by the
                // applier.
                record.maxHealth = record.currentHealth = 100.0f;
                record.guard = record.currentGuard = 5.0f;
                record.newGameEvent = &newGame;
                for (int i = 0; i < 6; ++i) {
                    platform::Object& area = root.CreateChild(names[i]);
                    areas[static_cast<std::size_t>(i)] = &area.AddComponent<Attack>();
                }
                auto& applier = root.AddComponent<GuangZhi_SetData>();
                applier.guangZhi_ToughLevel = &table;
                applier.upAtk = areas[0];
                applier.downAtk = areas[1];
                applier.heavyAtk = areas[2];
                applier.heavyAtkFinal = areas[3];
                applier.dashAtk = areas[4];
                applier.distanceAtk = areas[5];
            },
            nullptr, "guangZhi");
        Data& record = *o.GetComponent<Data>();
        // The callback never assigns data, so the applier must have found the record on its own
        // object.
        EXPECT_EQ(o.GetComponent<GuangZhi_SetData>()->data.Get(), &record);
        EXPECT_FLOAT_EQ(record.maxHealth, c.health);
        EXPECT_FLOAT_EQ(record.guard, c.guard);
        EXPECT_FLOAT_EQ(record.currentHealth, 100.0f);  // not yet filled
        EXPECT_FLOAT_EQ(record.currentGuard, 5.0f);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(areas[i]->Damage, c.damages[i]) << names[i];

        // Raising the channel copies the maximums into the current values: at level 2 health goes
        // from 100 to 1600 and guard from 5 to 20.
        newGame.RaisedEvent();
        EXPECT_FLOAT_EQ(record.currentHealth, c.health);
        EXPECT_FLOAT_EQ(record.currentGuard, c.guard);
        // Removes this boss before the next level, because the next record is tied to the same
        // channel.
        o.Destroy();
        Step();
    }
}

TEST_F(GuangZhi_SetDataTest, WithoutATableOrHitAreasNothingChanges) {
    platform::Object& o = world.Instantiate(
        [&](platform::Object& root) {
            auto& record = root.AddComponent<Data>();
            // Matches no level's health, so finding it unchanged shows that creation without a
            // table wrote nothing.
            record.maxHealth = 321.0f;
            root.AddComponent<GuangZhi_SetData>();
        },
        nullptr, "guangZhi");
    EXPECT_FLOAT_EQ(o.GetComponent<Data>()->maxHealth, 321.0f);

    GuangZhi_ToughLevel table;
    table.SetToughLevel_qitian();
    auto& applier = *o.GetComponent<GuangZhi_SetData>();
    applier.guangZhi_ToughLevel = &table;
    applier.SetNewData();  // only the record: no hit area is set
    EXPECT_FLOAT_EQ(o.GetComponent<Data>()->maxHealth, 1600.0f);
}

}  // namespace
}  // namespace boss_test
