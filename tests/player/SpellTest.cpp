/*
 * Drives the Spell component through trigger overlaps between fighters placed along the x axis. An
 * area tagged "ding" freezes the opposing fighter it touches, unless that fighter is invulnerable.
 * An area tagged "solidStone" answers an incoming Attack: below a break value set by the owner's
 * tag the striker is knocked out, and from that value on the stone breaks and the striker is left
 * alone. Tests place the areas so that the intended pair overlaps, switch one on, then read Data,
 * the stub controllers, the log and the global time scale.
 */
#include "player/Spell.h"

#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "platform/core/Time.h"

namespace combat_test {
namespace {

class SpellTest : public CombatTest {
  protected:
    // A spell area of `caster`, tagged `tag`, reaching x = caster + 3..6.
    platform::Object& MakeSpellArea(platform::Object& caster, const std::string& tag) {
        // The area is 3 wide around 4.5, which gives the span 3 to 6. It is created switched off,
        // so a test decides when contact begins.
        return MakeArea(caster, tag, tag, {4.5f, 0.0f}, {3.0f, 2.0f}, false,
                        [](platform::Object& o) { o.AddComponent<Spell>(); });
    }
};

// ---- Immobilize ---------------------------------------------------------------------------

TEST_F(SpellTest, DingAreaFreezesTheFighterItTouches) {
    // With the player at 0 the area ends at x = 6, the centre of the boss, so it overlaps the near
    // side of the boss's body and stays clear of its owner.
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f);
    SwitchOn(MakeSpellArea(player, "ding"));
    EXPECT_TRUE(boss.GetComponent<Data>()->isFrozen);
    EXPECT_FALSE(player.GetComponent<Data>()->isFrozen);
}

// The same layout with the tags swapped, which shows that the freeze works against the player as
// well as for them.
TEST_F(SpellTest, DingAreaFreezesTheOtherSideToo) {
    auto& boss = MakeFighter("boss", "Enemy", 0.0f);
    auto& player = MakeFighter("player", "Player", 6.0f);
    SwitchOn(MakeSpellArea(boss, "ding"));
    EXPECT_TRUE(player.GetComponent<Data>()->isFrozen);
}

TEST_F(SpellTest, DingAreaDoesNotFreezeAnInvulnerableBoss) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f, FighterStats{.invulnerableDuration = 5.0f});
    // The boss has to be invulnerable before the area is switched on, because the freeze is
    // decided on contact. The long duration keeps it from running out in the middle of the check.
    boss.GetComponent<Data>()->TriggerInvulnerable();
    SwitchOn(MakeSpellArea(player, "ding"));
    EXPECT_FALSE(boss.GetComponent<Data>()->isFrozen);
}

TEST_F(SpellTest, DingAreaIgnoresWhatIsNotAFightersBody) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    // A record under an untagged object, and a tagged body part without a record of its own.
    auto& crate = MakeFighter("crate", "Untagged", 6.0f);
    // At x = 20 the boss's own body is far outside the area, so whatever contact it gets can come
    // only through the limb below.
    auto& boss = MakeFighter("boss", "Enemy", 20.0f);
    // The limb's centre is 20 - 15.5 = 4.5, so it covers 4 to 5, well inside the spell area. It
    // carries the "Enemy" tag but no Data, and the touch must not be passed up to the boss's
    // record.
    MakeArea(boss, "limb", "Enemy", {-15.5f, 0.0f}, {1.0f, 1.0f}, true);
    SwitchOn(MakeSpellArea(player, "ding"));
    EXPECT_FALSE(crate.GetComponent<Data>()->isFrozen);
    EXPECT_FALSE(boss.GetComponent<Data>()->isFrozen);
}

// ---- Rock solid ---------------------------------------------------------------------------

struct BlockCase {
    // Becomes the test name suffix, so it must be unique and made of characters GoogleTest accepts
    // in names.
    const char* name;
    const char* stone_owner;  // whose rock solid
    const char* striker;
    int damage;
    // True also implies invulnerability, slow motion and one knockout event for the striker.
    bool striker_knocked_out;
    // Expected number of calls on the owner's StubBoss. The next field is the same for
    // StubCharacter.
    int boss_broken;
    int player_broken;
    const char* log_line;  // nullptr: none
};
class RockSolid : public SpellTest, public ::testing::WithParamInterface<BlockCase> {};

// Runs one blow against one stone and checks both outcomes: a held stone punishes the striker, a
// broken one reports to the owner's controller.
TEST_P(RockSolid, BlocksBlowsBelowTheBreakValue) {
    const BlockCase& c = GetParam();
    auto& striker = MakeFighter("striker", c.striker, 0.0f);
    // The owner gets both stub controllers whatever its tag, so a case also shows that the
    // controller of the other side is not called.
    auto& stone = MakeFighter("stone", c.stone_owner, 6.0f, {}, [](platform::Object& o) {
        o.AddComponent<StubBoss>();
        o.AddComponent<StubCharacter>();
    });
    // The rock-solid area stands in front of its owner, where the blow lands.
    MakeArea(stone, "solidStone", "solidStone", {-1.5f, 0.0f}, {1.0f, 1.0f}, true,
             [](platform::Object& o) { o.AddComponent<Spell>(); });
    int knockOuts = 0;
    // The listener is added before the blow, so no knockout can be missed.
    striker.GetComponent<Data>()->OnKnockOut.AddListener([&] { ++knockOuts; });
    // The blow reaches only the rock-solid area, not the body behind it.
    MakeArea(striker, "blow", "Untagged", {3.5f, 0.0f}, {1.5f, 1.0f}, false,
             [&](platform::Object& o) { o.AddComponent<Attack>().Damage = c.damage; });
    // The stone covers 4 to 5 (6 - 1.5, width 1) and the blow 2.75 to 4.25, so they overlap by
    // 0.25. Moving either fighter or resizing either box can silently end the contact.
    SwitchOn(*striker.FindChild("blow"));

    const Data* strikerData = striker.GetComponent<Data>();
    // Invulnerability and slow motion are expected right after the blow, while the knockout event
    // is counted only after the wait further down.
    EXPECT_EQ(strikerData->invulnerable, c.striker_knocked_out);
    EXPECT_FLOAT_EQ(platform::Time::timeScale, c.striker_knocked_out ? 0.1f : 1.0f);
    EXPECT_EQ(stone.GetComponent<StubBoss>()->reKnockOuts, c.boss_broken);
    EXPECT_EQ(stone.GetComponent<StubCharacter>()->knockOuts, c.player_broken);
    if (c.log_line != nullptr) {
        EXPECT_TRUE(log.Contains(platform::LogLevel::Info, c.log_line));
    } else {
        // Matches the shared part of both break messages, so neither side's message may appear.
        EXPECT_FALSE(log.Contains("铜头铁臂"));
    }
    // The owner keeps full health whether the stone holds or breaks.
    EXPECT_FLOAT_EQ(stone.GetComponent<Data>()->currentHealth, 100.0f);

    // The knockout event may arrive late, so it is counted after a wait. The exact count also
    // catches an event raised twice.
    StepSeconds(0.55);
    EXPECT_EQ(knockOuts, c.striker_knocked_out ? 1 : 0);
}

// The damage values sit on both sides of each limit: a boss's stone holds at 24 and breaks at 25,
// a player's holds at 49 and breaks at 50. An owner with neither tag has no such limit here, and
// even 99 is blocked.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RockSolid,
    ::testing::Values(BlockCase{"Boss24Blocked", "Enemy", "Player", 24, true, 0, 0, nullptr},
                      BlockCase{"Boss25Breaks", "Enemy", "Player", 25, false, 1, 0, "打破敌人的铜头铁臂"},
                      BlockCase{"Player49Blocked", "Player", "Enemy", 49, true, 0, 0, nullptr},
                      BlockCase{"Player50Breaks", "Player", "Enemy", 50, false, 0, 1, "打破玩家的铜头铁臂"},
                      BlockCase{"UntaggedOwnerBlocksAll", "Untagged", "Enemy", 99, true, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage 30 is past the boss's limit of 25, so the stone breaks, but this owner has no StubBoss to
// tell. The missing controller must neither stop the log message nor turn the break into a block.
TEST_F(SpellTest, BrokenBossStoneWithoutAControllerStillLogs) {
    auto& player = MakeFighter("player", "Player", 0.0f);
    auto& boss = MakeFighter("boss", "Enemy", 6.0f);
    MakeArea(boss, "solidStone", "solidStone", {-1.5f, 0.0f}, {1.0f, 1.0f}, true,
             [](platform::Object& o) { o.AddComponent<Spell>(); });
    MakeArea(player, "blow", "Untagged", {3.5f, 0.0f}, {1.5f, 1.0f}, false,
             [](platform::Object& o) { o.AddComponent<Attack>().Damage = 30; });
    SwitchOn(*player.FindChild("blow"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "打破敌人的铜头铁臂"));
    EXPECT_FALSE(player.GetComponent<Data>()->invulnerable);
}

struct MissingCase {
    const char* name;
    bool with_data;
    bool with_attack;
};
class MissingParts : public SpellTest, public ::testing::WithParamInterface<MissingCase> {};

// An untagged trigger that lacks Data, Attack or both touches the stone. Each combination must end
// in a warning, with no knockout, no slow motion and no invulnerability.
TEST_P(MissingParts, WarnsAndDoesNothing) {
    const MissingCase& c = GetParam();
    auto& stoneOwner = MakeFighter("player", "Player", 6.0f, {},
                                   [](platform::Object& o) { o.AddComponent<StubCharacter>(); });
    MakeArea(stoneOwner, "solidStone", "solidStone", {-1.5f, 0.0f}, {1.0f, 1.0f}, true,
             [](platform::Object& o) { o.AddComponent<Spell>(); });
    auto& thing = world.Instantiate(
        [&](platform::Object& o) {
            // The same centre and size as the stone (6 - 1.5 = 4.5, width 1), so the two overlap
            // from the first step.
            o.transform.localPosition = {4.5f, 0.0f};
            // Without gravity the free body stays on the stone instead of falling away during the
            // ticks.
            o.AddComponent<platform::Body>().SetGravityScale(0.0f);
            auto& box = o.AddComponent<platform::BoxCollider>();
            box.size = {1.0f, 1.0f};
            box.isTrigger = true;
            if (c.with_data) o.AddComponent<Data>();
            if (c.with_attack) o.AddComponent<Attack>().Damage = 10;
        },
        nullptr, "thing");
    Ticks(3);
    // The same message is expected when only the Attack is missing, although its text names Data.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "未找到 Data 组件"));
    EXPECT_EQ(stoneOwner.GetComponent<StubCharacter>()->knockOuts, 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
    // Two of the cases have no Data, so the lookup may return null.
    if (const Data* d = thing.GetComponent<Data>()) {
        EXPECT_FALSE(d->invulnerable);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingParts,
                         ::testing::Values(MissingCase{"NoRecord", false, true},
                                           MissingCase{"NoAttack", true, false},
                                           MissingCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IgnoredCase {
    const char* tag;
};
class IgnoredTags : public SpellTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredTags, FightersAndOtherAreasAreNotBlows) {
    auto& owner = MakeFighter("player", "Player", 6.0f);
    MakeArea(owner, "solidStone", "solidStone", {-1.5f, 0.0f}, {1.0f, 1.0f}, true,
             [](platform::Object& o) { o.AddComponent<Spell>(); });
    // Lies exactly on the stone. Something taken for a blow without the needed parts would log the
    // warning, so its absence shows that the tag was filtered out first.
    MakeStaticArea("other", GetParam().tag, {4.5f, 0.0f}, {1.0f, 1.0f});
    Ticks(3);
    EXPECT_FALSE(log.Contains("未找到 Data 组件"));
}

INSTANTIATE_TEST_SUITE_P(Tags, IgnoredTags,
                         ::testing::Values(IgnoredCase{"Enemy"}, IgnoredCase{"parry"}, IgnoredCase{"ding"},
                                           IgnoredCase{"Player"}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SpellTest, FindsTheBossControllerOnCreation) {
    auto& boss =
        MakeFighter("boss", "Enemy", 0.0f, {}, [](platform::Object& o) { o.AddComponent<StubBoss>(); });
    // The boss has its controller before the area is made, since the area looks for it among its
    // owner's components.
    auto& area = MakeSpellArea(boss, "solidStone");
    area.SetActive(true);
    // Read directly after activation, with no step in between, so the lookup cannot wait for a
    // later frame.
    EXPECT_EQ(area.GetComponent<Spell>()->bossController.Get(), boss.GetComponent<StubBoss>());
    auto& player = MakeFighter("player", "Player", 20.0f);
    auto& own = MakeSpellArea(player, "ding");
    own.SetActive(true);
    // An owner without a boss controller leaves the reference null, which is a normal state and
    // not an error.
    EXPECT_EQ(own.GetComponent<Spell>()->bossController.Get(), nullptr);
}

}  // namespace
}  // namespace combat_test
