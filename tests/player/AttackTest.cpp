/*
 * Checks what a blow does from the moment its hit area becomes active over something: damage,
 * parry, sounds, the down kick, and the cases where nothing may happen. The tests place an
 * attacker and a target a few units apart, switch a hit area on and let the world step, then read
 * the target's health, the shared counters and the stub sound cues. Whether a blow counts is
 * decided once per activation, so a test that wants a second hit switches the area off, steps, and
 * switches it on again. The side and rock-solid rules run as parameter tables.
 */
#include "player/Attack.h"

#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Time.h"

namespace combat_test {
namespace {

// Adds one stub for each side's sound cues to the combat world, so a test can count the cues a
// blow asked for.
class AttackTest : public CombatTest {
  protected:
    StubEnemyAudio* enemyAudio = nullptr;
    StubPlayerAudio* playerAudio = nullptr;

    void SetUp() override {
        // The base fixture comes first, because the two audio objects are created in the world it
        // prepares.
        CombatTest::SetUp();
        enemyAudio = &world.CreateObject("enemyAudio").AddComponent<StubEnemyAudio>();
        playerAudio = &world.CreateObject("playerAudio").AddComponent<StubPlayerAudio>();
    }
};

TEST_F(AttackTest, FindsItsOwnerOnCreation) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& hit = MakeHitArea(player, "Untagged", 10, true);
    // The area is created as part of the fighter and no step is run, so the links to owner, record
    // and itself must already be there after creation.
    const Attack* attack = hit.GetComponent<Attack>();
    EXPECT_EQ(attack->myData.Get(), player.GetComponent<Data>());
    EXPECT_EQ(attack->attack.Get(), attack);
    EXPECT_EQ(attack->parentObject.Get(), &player);
}

TEST_F(AttackTest, HitAreaSwitchedOnOverADefenderDealsItsDamageOnce) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f);
    auto& hit = MakeHitArea(player, "Untagged", 12);
    // With the area still off, two ticks must leave the full 100 health, so the later loss can
    // only come from switching it on.
    Ticks(2);
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 100.0f);

    SwitchOn(hit, 6);  // the overlap lasts: only its first step is a hit
    // One hit of 12 takes 100 to 88. Had each of the overlapping steps counted, the health would
    // be lower and the harm counter above 12.
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 88.0f);
    EXPECT_EQ(counts->cumulativeHarm, 12);
    EXPECT_EQ(enemyAudio->hurt, 1);

    // The area goes off and a tick passes before it is used again, so the next overlap is a new
    // one. The wait that follows is needed as well: without it the defender would still be
    // protected and the health would stay at 88 instead of falling to 76.
    hit.SetActive(false);
    Ticks(1);
    StepSeconds(0.6);  // the invulnerability is over
    SwitchOn(hit);
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 76.0f);
}

TEST_F(AttackTest, HitAreaSwitchedOnByAClipHitsTheDefender) {
    // Here nobody calls SwitchOn: the animation system, which this test adds itself, must toggle
    // the child named "hit" from the clip's active window.
    world.EmplaceSystem<platform::AnimationSystem>();
    constexpr const char* kController = R"({
      "parameters": [{"name": "attack", "type": "trigger"}],
      "clips": [
        {"name": "idle", "length": 1.0, "loop": true},
        {"name": "slash", "length": 0.4, "active": {"hit": [[0.1, 0.3]]}}
      ],
      "layers": [{"name": "Base", "default": "idle", "states": [
        {"name": "idle", "clip": "idle", "transitions": [{"to": "slash", "conditions": [{"trigger": "attack"}]}]},
        {"name": "slash", "clip": "slash", "transitions": [{"to": "idle", "exitTime": 1.0}]}
      ]}]
    })";
    auto loaded = platform::ParseAnimatorController("fighter.json", kController);
    // An assertion rather than an expectation, as the animator below is built from the loaded
    // controller and the parser's message is more useful than a later failure.
    ASSERT_TRUE(loaded.ok()) << loaded.error->ToString();

    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f);
    auto& hit = MakeHitArea(player, "Untagged", 15, true);
    auto& animator = player.AddComponent<platform::Animator>(loaded.controller);
    // The area was created switched on, so finding it off after two steps proves that the clip,
    // and not the setup, controls it.
    Step(2);
    EXPECT_FALSE(hit.activeSelf());  // outside its window the clip keeps it off

    animator.SetTrigger("attack");
    // Half a second is longer than the 0.4 of the slash clip, so the window has opened and closed
    // again: one hit of 15 leaves 85, and the area is off.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 85.0f);
    EXPECT_FALSE(hit.activeSelf());
}

// One pairing of tags and whether a blow between them must hurt; the name becomes the suffix of
// the test's name.
struct SideCase {
    const char* name;
    const char* owner_tag;
    const char* defender_tag;
    bool hits;
};
class Sides : public AttackTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(Sides, OnlyOppositeSidesHit) {
    const SideCase& c = GetParam();
    auto& owner = MakeFighter("owner", c.owner_tag, 0.0f);
    auto& defender = MakeFighter("defender", c.defender_tag, 6.0f);
    SwitchOn(MakeHitArea(owner, "Untagged", 10));
    // A hit costs 10 of 100 health and plays one hurt cue; for a pairing that must not hit, both
    // have to stay untouched.
    EXPECT_FLOAT_EQ(defender.GetComponent<Data>()->currentHealth, c.hits ? 90.0f : 100.0f);
    EXPECT_EQ(enemyAudio->hurt, c.hits ? 1 : 0);
}

// An untagged fighter belongs to neither side, so it can neither deal nor take a blow. The names
// passed to the generator must be unique and free of spaces, as GoogleTest requires for parameter
// names.
INSTANTIATE_TEST_SUITE_P(Tags, Sides,
                         ::testing::Values(SideCase{"PlayerOnEnemy", "Player", "Enemy", true},
                                           SideCase{"EnemyOnPlayer", "Enemy", "Player", true},
                                           SideCase{"PlayerOnPlayer", "Player", "Player", false},
                                           SideCase{"EnemyOnEnemy", "Enemy", "Enemy", false},
                                           SideCase{"PlayerOnUntagged", "Player", "Untagged", false},
                                           SideCase{"UntaggedOwner", "Untagged", "Enemy", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackTest, HurtSoundPlaysEvenWhenTheDefenderIsInvulnerable) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f, FighterStats{.invulnerableDuration = 5.0f});
    // The protection starts before the blow and lasts 5 seconds, far longer than the test runs, so
    // the blow surely falls inside it. The sound depends on the contact and not on the damage.
    boss.GetComponent<Data>()->TriggerInvulnerable();
    SwitchOn(MakeHitArea(player, "Untagged", 10));
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 100.0f);
    EXPECT_EQ(enemyAudio->hurt, 1);
}

TEST_F(AttackTest, BlowOnAParryAreaMakesItsOwnerParryAndDealsNothing) {
    auto& boss = MakeFighter("boss", "Enemy", 0.0f);
    // The player stands back; only its parry area reaches into the blow.
    auto& player = MakeFighter("player", "Player", 9.0f);
    // An offset of -4 from the player at 9 puts the parry area around x = 5, within the blow's
    // reach, while the body stays out of it. Otherwise the body could be hit too and the unchanged
    // health would prove nothing about the parry.
    MakeArea(player, "parry", "parry", {-4.0f, 0.0f}, {2.0f, 2.0f}, true);
    SwitchOn(MakeHitArea(boss, "Untagged", 30));
    const Data* data = player.GetComponent<Data>();
    EXPECT_TRUE(data->isParry);
    EXPECT_FLOAT_EQ(data->currentHealth, 100.0f);
    EXPECT_EQ(counts->parryCount, 1);
    // A parry slows the global time scale, which is shared by the whole process and not held by
    // this world.
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.3f);
    EXPECT_EQ(enemyAudio->hurt, 0);
}

TEST_F(AttackTest, ParryAreaWithoutARecordIsIgnored) {
    auto& boss = MakeFighter("boss", "Enemy", 0.0f);
    // The area stands at x = 5 as in the parry test, but belongs to no fighter, so there is no
    // record to parry with. Count and time scale must both stay at their starting values.
    MakeStaticArea("strayParry", "parry", {5.0f, 0.0f}, {2.0f, 2.0f});
    SwitchOn(MakeHitArea(boss, "Untagged", 30));
    EXPECT_EQ(counts->parryCount, 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
}

// Who strikes the rock solid and how many knock-out cues each side must then play.
struct SolidStoneSoundCase {
    const char* name;
    const char* owner_tag;
    int enemy_knock_out;
    int player_knock_out;
};
class SolidStoneSound : public AttackTest, public ::testing::WithParamInterface<SolidStoneSoundCase> {};

TEST_P(SolidStoneSound, BlowOnRockSolidSoundsTheOtherSidesKnockOut) {
    const SolidStoneSoundCase& c = GetParam();
    auto& owner = MakeFighter("owner", c.owner_tag, 0.0f);
    auto& defender = MakeFighter("defender", "Untagged", 9.0f);
    MakeArea(defender, "stone", "solidStone", {-4.0f, 0.0f}, {2.0f, 2.0f}, true);
    // A blow of 60 would show clearly in the health, yet the defender keeps 100: only the stone is
    // in reach, its body at 9 is not. A player's blow sounds the enemy's knock-out, an enemy's the
    // player's, and an untagged owner's neither.
    SwitchOn(MakeHitArea(owner, "Untagged", 60));
    EXPECT_EQ(enemyAudio->knockOut, c.enemy_knock_out);
    EXPECT_EQ(playerAudio->knockOut, c.player_knock_out);
    EXPECT_FLOAT_EQ(defender.GetComponent<Data>()->currentHealth, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Owners, SolidStoneSound,
                         ::testing::Values(SolidStoneSoundCase{"PlayerBlow", "Player", 1, 0},
                                           SolidStoneSoundCase{"EnemyBlow", "Enemy", 0, 1},
                                           SolidStoneSoundCase{"UntaggedBlow", "Untagged", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackTest, MissingSoundCuesAreSkipped) {
    enemyAudio->object().Destroy();
    playerAudio->object().Destroy();
    Step();
    // Makes sure the enemy cue is really gone before the blow; with a live stub the test would
    // pass without trying the missing case.
    ASSERT_EQ(IEnemyAudio::Instance(), nullptr);
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f);
    // The stone sits in front of the boss's own body, so one blow meets both and needs the
    // knock-out as well as the hurt cue. Neither exists, and the damage of 10 must still arrive.
    MakeArea(boss, "stone", "solidStone", {-1.5f, 0.0f}, {1.0f, 1.0f}, true);
    SwitchOn(MakeHitArea(player, "Untagged", 10));
    EXPECT_FLOAT_EQ(boss.GetComponent<Data>()->currentHealth, 90.0f);
}

TEST_F(AttackTest, DownKickThatLandsPlaysTheLandingHalf) {
    // The stub animation is added through the callback while the fighter is being built, not
    // afterwards.
    auto& player = MakeFighter("player", "Player", 0.0f, {},
                               [](platform::Object& o) { o.AddComponent<StubPlayerAnimation>(); });
    MakeFighter("boss", "Enemy", 6.0f);
    SwitchOn(MakeHitArea(player, "downKick", 10));
    EXPECT_EQ(player.GetComponent<StubPlayerAnimation>()->downKicks, 1);
}

TEST_F(AttackTest, DownKickLandsEvenOnAFighterWithoutARecord) {
    auto& player = MakeFighter("player", "Player", 0.0f, {},
                               [](platform::Object& o) { o.AddComponent<StubPlayerAnimation>(); });
    // The target is built by hand, with tag, body and collider but no Data, because MakeFighter
    // would give it a record. Without gravity it stays at the height of the blow.
    auto& dummy = world.CreateObject("dummy");
    dummy.tag = "Enemy";
    dummy.transform.localPosition = {6.0f, 0.0f};
    dummy.AddComponent<platform::Body>().SetGravityScale(0.0f);
    dummy.AddComponent<platform::BoxCollider>().size = {2.0f, 4.0f};
    dummy.GetComponent<platform::BoxCollider>()->Refresh();
    SwitchOn(MakeHitArea(player, "downKick", 10));
    EXPECT_EQ(player.GetComponent<StubPlayerAnimation>()->downKicks, 1);
    EXPECT_EQ(enemyAudio->hurt, 0);
}

TEST_F(AttackTest, OtherHitAreasDoNotPlayTheDownKick) {
    auto& player = MakeFighter("player", "Player", 0.0f, {},
                               [](platform::Object& o) { o.AddComponent<StubPlayerAnimation>(); });
    MakeFighter("boss", "Enemy", 6.0f);
    // Same setup as the landing test except for the area's tag, so the tag alone decides whether
    // the down kick's landing plays.
    SwitchOn(MakeHitArea(player, "lightAttack", 10));
    EXPECT_EQ(player.GetComponent<StubPlayerAnimation>()->downKicks, 0);
}

TEST_F(AttackTest, FrozenOwnersBlowDealsNothingForThatActivation) {
    // The freeze lasts 0.3 seconds, so the wait of 0.35 further down outlasts it while the area is
    // still on.
    auto& boss = MakeFighter("boss", "Enemy", 0.0f, FighterStats{.frozeDuration = 0.3f});
    auto& player = MakeFighter("player", "Player", 6.0f);
    auto& hit = MakeHitArea(boss, "Untagged", 20);
    boss.GetComponent<Data>()->Frozen();

    SwitchOn(hit);
    Attack* attack = hit.GetComponent<Attack>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "boss取消攻击镜头震动"));
    // The component switches itself off when its owner is frozen, and that is what makes the
    // refusal last for the whole activation.
    EXPECT_FALSE(attack->enabled());
    EXPECT_FLOAT_EQ(player.GetComponent<Data>()->currentHealth, 100.0f);

    // The freeze ends while the area is still on: no fresh check in the same activation.
    StepSeconds(0.35);
    ASSERT_FALSE(boss.GetComponent<Data>()->isFrozen);
    EXPECT_FALSE(attack->enabled());
    EXPECT_FLOAT_EQ(player.GetComponent<Data>()->currentHealth, 100.0f);

    // Deactivation switches it back on; the next activation hits.
    hit.SetActive(false);
    // Checked before any step: deactivating the object is enough to enable the component again, so
    // a freeze cannot disarm the area for good.
    EXPECT_TRUE(attack->enabled());
    Ticks(1);
    SwitchOn(hit);
    EXPECT_FLOAT_EQ(player.GetComponent<Data>()->currentHealth, 80.0f);
}

TEST_F(AttackTest, LethalBlowKillsTheDefender) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    // Health of 8.5 against a blow of 40 separates the two possible counts: the harm recorded is
    // the health actually lost, without its fraction, so 8 and not 40.
    auto& boss = MakeFighter("boss", "Enemy", 6.0f, FighterStats{.health = 8.5f});
    int died = 0;
    boss.GetComponent<Data>()->OnDie.AddListener([&] { ++died; });
    SwitchOn(MakeHitArea(player, "Untagged", 40));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(counts->cumulativeHarm, 8);
}

}  // namespace
}  // namespace combat_test
