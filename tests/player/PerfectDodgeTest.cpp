/*
 * Checks which tags make something in the PerfectDodge area count as a dodge. Each case puts one
 * tagged intruder where the player's area lies, switches the area on and counts the OnPerfectDodge
 * calls on the player's Data.
 */
#include "player/PerfectDodge.h"

#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"

namespace combat_test {
namespace {

struct DodgeCase {
    const char* name;
    const char* intruder_tag;
    int dodges;
};
class PerfectDodgeTest : public CombatTest, public ::testing::WithParamInterface<DodgeCase> {};

// The player at 9 has its perfect-dodge area at x = 4..6; something tagged `intruder_tag` enters it.
TEST_P(PerfectDodgeTest, OnlyBlowsCountAsADodge) {
    const DodgeCase& c = GetParam();
    auto& player = MakeFighter("player", "Player", 9.0f);
    int dodges = 0;
    player.GetComponent<Data>()->OnPerfectDodge.AddListener([&](platform::Transform& t) {
        // The event must hand over the dodging player's transform, not the intruder's.
        EXPECT_EQ(&t.object(), &player);
        ++dodges;
    });
    auto& area = MakeArea(player, "dodge", "Untagged", {-4.0f, 0.0f}, {2.0f, 2.0f}, false,
                          [](platform::Object& o) { o.AddComponent<PerfectDodge>(); });
    // Spans x = 4.5 to 5.5, fully inside the area, and is in place before the area is switched on;
    // the lasting overlap must still count once.
    MakeStaticArea("intruder", c.intruder_tag, {5.0f, 0.0f}, {1.0f, 1.0f});
    SwitchOn(area, 4);
    EXPECT_EQ(dodges, c.dodges);
}

INSTANTIATE_TEST_SUITE_P(Tags, PerfectDodgeTest,
                         ::testing::Values(DodgeCase{"EnemyHitArea", "Untagged", 1},
                                           DodgeCase{"HeavyHitArea", "heavyAttack", 1},
                                           DodgeCase{"FighterBody", "Enemy", 0},
                                           DodgeCase{"ParryArea", "parry", 0},
                                           DodgeCase{"RockSolidArea", "solidStone", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace combat_test
