/*
 * Checks that DisplayTimeData copies the battle counters into the result panel's texts as they
 * stand at that moment. The fixture builds a CountManager, a CombatRecord holding the difficulty,
 * and a panel with a child Text for each listed field. A test then sets counters by hand, fills
 * the panel and reads the texts back through Shown.
 */
#include "ui/BattleData.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shell/CombatRecord.h"
#include "shell/CountManager.h"
#include "support/TestWorld.h"

namespace {

using Counter = std::int32_t CountManager::*;
using Field = platform::Ref<platform::Text> BattleData::*;

class BattleDataTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        counts = &world.CreateObject("CountManager").AddComponent<CountManager>();
        // Has to come before a test sets its counters, or the reset on the first frame would wipe
        // them.
        Step();  // the counters start a battle at zero on the first frame
        combat.difficulty = "行者";
        platform::Object& panel = world.CreateObject("result panel");
        data = &panel.AddComponent<BattleData>();
        data->combatRecord = &combat;
        for (Field f : kFields)
            data->*f = &panel.CreateChild("text").AddComponent<platform::Text>();
    }
    std::string Shown(Field f) const { return (data->*f)->text; }

    // SetUp creates a Text only for the fields listed here. Shown follows the reference without a
    // check, so a field has to be listed before a test may read it.
    static constexpr Field kFields[] = {&BattleData::currentBossDifficulty,
                                        &BattleData::ballCount,
                                        &BattleData::cumulativeHarm,
                                        &BattleData::maximumDamagePerShot,
                                        &BattleData::cumulativeInjury,
                                        &BattleData::medicineCount,
                                        &BattleData::drinkCount,
                                        &BattleData::perfectDodgeCount,
                                        &BattleData::parryCount,
                                        &BattleData::fourBallCount};

    CountManager* counts = nullptr;
    CombatRecord combat;
    BattleData* data = nullptr;
};

TEST_F(BattleDataTest, EachTextShowsItsCounter) {
    struct Case {
        Counter counter;
        Field text;
        std::int32_t value;
    };
    // The values all differ, so a text that reads the wrong counter cannot pass by chance.
    const Case cases[] = {
        {&CountManager::ballCount, &BattleData::ballCount, 137},
        {&CountManager::cumulativeHarm, &BattleData::cumulativeHarm, 1600},
        {&CountManager::maximumDamagePerShot, &BattleData::maximumDamagePerShot, 96},
        {&CountManager::cumulativeInjury, &BattleData::cumulativeInjury, 245},
        {&CountManager::medicineCount, &BattleData::medicineCount, 3},
        {&CountManager::drinkCount, &BattleData::drinkCount, 4},
        {&CountManager::perfectDodgeCount, &BattleData::perfectDodgeCount, 7},
        {&CountManager::parryCount, &BattleData::parryCount, 11},
    };
    // The counters are set together before the single fill, so two swapped texts would both fail.
    for (const Case& c : cases)
        counts->*c.counter = c.value;
    data->DisplayTimeData();
    for (const Case& c : cases)
        EXPECT_EQ(Shown(c.text), std::to_string(c.value));
    EXPECT_EQ(Shown(&BattleData::currentBossDifficulty), "行者");
}

TEST_F(BattleDataTest, FourBallTechniquesAreTheBallCounterDividedByFourRoundedDown) {
    struct Case {
        std::int32_t balls;
        const char* shown;
    };
    // Values on both sides of a multiple of four show the rounding: 3 gives 0, 4 gives 1, and 15 /
    // 4 = 3.75 gives 3.
    const Case cases[] = {{0, "0"}, {3, "0"}, {4, "1"}, {9, "2"}, {12, "3"}, {15, "3"}};
    for (const Case& c : cases) {
        counts->fourBallHeavyATKCount = c.balls;
        data->DisplayTimeData();
        EXPECT_EQ(Shown(&BattleData::fourBallCount), c.shown) << c.balls;
    }
}

TEST_F(BattleDataTest, TheFiguresAreTakenWhenThePanelIsFilledNotLater) {
    counts->parryCount = 2;
    data->DisplayTimeData();
    counts->parryCount = 5;
    // A panel that refreshed itself each frame would show 5 by now.
    Step(3);
    EXPECT_EQ(Shown(&BattleData::parryCount), "2");
}

TEST_F(BattleDataTest, WithoutCountersOnlyTheDifficultyIsWritten) {
    counts->object().Destroy();
    // A frame passes so that the fill runs with the counters gone.
    Step();
    data->DisplayTimeData();
    EXPECT_EQ(Shown(&BattleData::currentBossDifficulty), "行者");
    // The text stays empty: a missing counter is not shown as "0".
    EXPECT_EQ(Shown(&BattleData::ballCount), "");
}

}  // namespace
