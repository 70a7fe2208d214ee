// The battle table: every row agrees with the game's Boss type and index, names a boss once, and a
// fightable row has its scene registered, its difficulty table of three levels, its sounds and its
// fighters' animation files.

#include "content/Battles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/CharacterAnimations.h"
#include "content/Content.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "shell/GameSceneEvent.h"

namespace content {
namespace {

// Walks the rows of Battles() in each test and compares them with the lookups and registries that
// the rest of the game reaches them through: finding by name or boss, sound recipes, the scene
// registry and the animation list. RegisterContent runs before each test, and the asset store is
// cleared once, after the last. SCOPED_TRACE puts the row's name into a failure, since one test
// covers the whole table.
class BattlesTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterContent(); }
    static void TearDownTestSuite() { platform::Assets::Clear(); }
};

TEST_F(BattlesTest, EveryBossHasOneRowThatAgreesWithItsType) {
    // Together with the duplicate check on bosses below, equal counts mean that no listed boss is
    // left without a row.
    ASSERT_EQ(Battles().size(), kAllBosses.size());
    std::set<std::string_view> names, displayNames;
    std::set<Boss> bosses;
    for (const BattleDefinition& battle : Battles()) {
        SCOPED_TRACE(battle.name);
        // The index counts from one while the enum counts from zero, so the boss with value 0 has
        // index 1; BossFromIndex must undo that shift.
        EXPECT_EQ(battle.index, static_cast<int>(battle.boss) + 1);
        EXPECT_EQ(BossFromIndex(battle.index), battle.boss);
        EXPECT_EQ(battle.displayName, BossDisplayName(battle.boss));
        EXPECT_TRUE(names.insert(battle.name).second) << "a command-line name twice";
        EXPECT_TRUE(displayNames.insert(battle.displayName).second) << "a display name twice";
        EXPECT_TRUE(bosses.insert(battle.boss).second) << "a boss twice";
        // Addresses are compared, so a lookup has to return the table's own row and not an equal
        // copy.
        EXPECT_EQ(FindBattle(battle.name), &battle);
        EXPECT_EQ(FindBattle(battle.boss), &battle);
    }
    // In the order of the index: 1 DaSheng, 2 the Tiger Vanguard, 3 GuangZhi.
    EXPECT_EQ(BattleNames(), (std::vector<std::string_view>{"dasheng", "tiger", "guangzhi"}));
    EXPECT_EQ(FindBattle("monkey"), nullptr);
    EXPECT_EQ(FindBattle(""), nullptr);
}

TEST_F(BattlesTest, EveryDifficultyTableHasItsThreeLevels) {
    for (const BattleDefinition& battle : Battles()) {
        SCOPED_TRACE(battle.name);
        EXPECT_FALSE(battle.difficulty.asset.empty());
        // Both pointers are called below, so a null one must end the test here.
        ASSERT_NE(battle.difficulty.select, nullptr);
        ASSERT_NE(battle.difficulty.levels, nullptr);
        EXPECT_EQ(battle.difficulty.levels(), 3);
        for (Difficulty level : kAllDifficulties)
            battle.difficulty.select(level);
    }
}

TEST_F(BattlesTest, EverySoundSetAndThemeHasItsClips) {
    for (const BattleDefinition& battle : Battles()) {
        SCOPED_TRACE(battle.name);
        const std::string voices(battle.sounds.voices);
        // Eleven names per battle: theme, death and cast, three hurts, three impacts and two
        // player-down lines. The impact prefix is joined straight to its number, so it must bring
        // its own separator.
        std::vector<std::string> clips{std::string(battle.musicTheme), voices + "_voice_death",
                                       voices + "_" + std::string(battle.sounds.cast)};
        for (int i = 1; i <= 3; ++i) {
            clips.push_back(voices + "_voice_hurt_" + std::to_string(i));
            clips.push_back(std::string(battle.sounds.impact) + std::to_string(i));
        }
        for (int i = 1; i <= 2; ++i)
            clips.push_back(voices + "_line_player_down_" + std::to_string(i));
        for (const std::string& clip : clips)
            EXPECT_NE(sound::FindSoundRecipe(clip), nullptr) << clip;
    }
}

TEST_F(BattlesTest, AFightableRowHasItsSceneBuilderArenaAndFighters) {
    int fightable = 0;
    for (const BattleDefinition& battle : Battles()) {
        SCOPED_TRACE(battle.name);
        if (!battle.Fightable()) {
            // Not built yet: nothing to load and no scene to go to.
            EXPECT_TRUE(battle.fighters.empty());
            EXPECT_TRUE(BattleAnimationFiles(battle.name).empty());
            continue;
        }
        // Counted because a table with no fightable row would otherwise pass through the branch
        // above unnoticed.
        ++fightable;
        EXPECT_TRUE(platform::SceneRegistry::Contains(std::string(battle.scene)));
        EXPECT_NE(battle.arena, nullptr);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(battle.fighters.empty());
        EXPECT_EQ(battle.fighters.front(), kPlayerAnimation) << "the player's file first";
        const GameSceneEvent& descriptor = BattleSceneDescriptor(battle);
        EXPECT_EQ(descriptor.sceneReference, battle.scene);
        // Two calls must give the same object, not merely equal ones.
        EXPECT_EQ(&descriptor, &BattleSceneDescriptor(battle)) << "one descriptor per battle";
    }
    EXPECT_EQ(fightable, 3) << "DaSheng's, the Tiger Vanguard's and GuangZhi's battles are built";
    EXPECT_TRUE(FindBattle(Boss::DaShengCanQu)->Fightable());
    EXPECT_TRUE(FindBattle(Boss::GuangZhi)->Fightable());
    EXPECT_TRUE(FindBattle(Boss::TigerPioneer)->Fightable());
}

}  // namespace
}  // namespace content
