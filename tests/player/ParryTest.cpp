/*
 * Checks when a Parry area plays the player's parry sound as a blow enters it. Build sets up the
 * two fighters and the area, each test then sets the boss's attack state and switches on a hit
 * area, and the stub audio's counter shows the result. Parrying itself is separate from the sound:
 * two tests expect isParry to be set although no sound is heard.
 */
#include "player/Parry.h"

#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"

namespace combat_test {
namespace {

// The boss at 0 swings into the player's parry area; the player stands back at 9, its parry area
// reaching to x = 4..6.
class ParryTest : public CombatTest {
  protected:
    platform::Object* boss = nullptr;
    platform::Object* player = nullptr;
    StubBoss* controller = nullptr;
    // Null when Build is called without audio.
    StubPlayerAudio* audio = nullptr;

    void Build(const std::string& areaOwnerTag, bool withAudio) {
        boss =
            &MakeFighter("boss", "Enemy", 0.0f, {}, [](platform::Object& o) { o.AddComponent<StubBoss>(); });
        controller = boss->GetComponent<StubBoss>();
        player = &MakeFighter("player", areaOwnerTag, 9.0f, {}, [withAudio](platform::Object& o) {
            if (withAudio) o.AddComponent<StubPlayerAudio>();
        });
        audio = player->GetComponent<StubPlayerAudio>();
        MakeArea(*player, "parry", "parry", {-4.0f, 0.0f}, {2.0f, 2.0f}, true,
                 [](platform::Object& o) { o.AddComponent<Parry>(); });
    }
};

// One blow and the number of sounds expected from it. Each silent row differs from the sounding
// one in a single respect, so a failure points at the condition that broke.
struct ParrySoundCase {
    const char* name;
    const char* area_owner;
    bool boss_attacking;
    const char* blow_tag;
    int sounds;
};
class ParrySound : public ParryTest, public ::testing::WithParamInterface<ParrySoundCase> {};

TEST_P(ParrySound, PlaysOnlyForAnAttackingBossOnThePlayersArea) {
    const ParrySoundCase& c = GetParam();
    Build(c.area_owner, true);
    // Set before the blow is switched on, so the contact already finds the boss in this state.
    controller->isAttack = c.boss_attacking;
    SwitchOn(MakeHitArea(*boss, c.blow_tag, 10));
    EXPECT_EQ(audio->parry, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParrySound,
                         ::testing::Values(ParrySoundCase{"AttackingBoss", "Player", true, "Untagged", 1},
                                           ParrySoundCase{"IdleBoss", "Player", false, "Untagged", 0},
                                           ParrySoundCase{"EnemysOwnArea", "Enemy", true, "Untagged", 0},
                                           ParrySoundCase{"BlowTaggedParry", "Player", true, "parry", 0},
                                           ParrySoundCase{"BlowTaggedSolidStone", "Player", true,
                                                          "solidStone", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParryTest, BossBodyInTheAreaIsNoBlow) {
    Build("Player", true);
    controller->isAttack = true;
    // The boss walks into the parry area.
    boss->GetComponent<platform::Body>()->Teleport({5.0f, 0.0f});
    Ticks(3);
    EXPECT_EQ(audio->parry, 0);
}

TEST_F(ParryTest, BlowWithoutABossControllerMakesNoSound) {
    Build("Player", true);
    auto& stranger = MakeFighter("stranger", "Enemy", 0.0f);
    // Takes the boss, which stands on the same spot, out of play, leaving only a fighter that has
    // no StubBoss.
    boss->SetActive(false);
    SwitchOn(MakeHitArea(stranger, "Untagged", 10));
    EXPECT_EQ(audio->parry, 0);
    EXPECT_TRUE(player->GetComponent<Data>()->isParry);  // the blow still parries
}

TEST_F(ParryTest, PlayerWithoutCuesParriesSilently) {
    Build("Player", false);
    controller->isAttack = true;
    SwitchOn(MakeHitArea(*boss, "Untagged", 10));
    EXPECT_TRUE(player->GetComponent<Data>()->isParry);
}

TEST_F(ParryTest, AreaWithoutAParentIsIgnored) {
    Build("Player", true);
    controller->isAttack = true;
    auto& loose = MakeStaticArea("looseParry", "parry", {5.0f, 0.0f}, {2.0f, 2.0f});
    auto& parry = loose.AddComponent<Parry>();
    // The player's own parry area covers the same x = 4 to 6 and could play the sound, so it is
    // taken out to leave only the loose one.
    player->SetActive(false);
    SwitchOn(MakeHitArea(*boss, "Untagged", 10));
    EXPECT_EQ(parry.object().parent(), nullptr);
    EXPECT_EQ(audio->parry, 0);
}

}  // namespace
}  // namespace combat_test
