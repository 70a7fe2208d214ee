/*
 * Checks the victory characters and the slow motion that goes with them. SetupBattlewinFont shows
 * two images and two objects and sets the time scale to 0.1; five real seconds later they are
 * hidden and the scale is 1 again. Shown and Hidden each need all four parts to agree, so a
 * half-switched set satisfies neither.
 */
#include "ui/BattleWinFont.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace {

using platform::Time;

class BattleWinFontTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& canvas = world.CreateObject("victoryCanvas");
        world.BeginBuild();
        de = &canvas.CreateChild("de").AddComponent<platform::Image>();
        sheng = &canvas.CreateChild("sheng").AddComponent<platform::Image>();
        information = &canvas.CreateChild("information");
        bossName = &canvas.CreateChild("bossName");
        // The two objects are switched off by hand, so the test of the starting state says
        // something only about the images.
        information->SetActive(false);
        bossName->SetActive(false);
        font = &canvas.AddComponent<BattleWinFont>();
        font->de = de;
        font->sheng = sheng;
        font->information = information;
        font->bossName = bossName;
        world.EndBuild();
        Step();
    }
    bool Shown() const {
        return de->enabled() && sheng->enabled() && information->activeSelf() && bossName->activeSelf();
    }
    bool Hidden() const {
        return !de->enabled() && !sheng->enabled() && !information->activeSelf() && !bossName->activeSelf();
    }
    platform::Image *de = nullptr, *sheng = nullptr;
    platform::Object *information = nullptr, *bossName = nullptr;
    BattleWinFont* font = nullptr;
};

TEST_F(BattleWinFontTest, TheCharactersStartOff) {
    EXPECT_TRUE(Hidden());
}

TEST_F(BattleWinFontTest, ShowsTheCharactersOverATenfoldSlowMotionForFiveRealSeconds) {
    font->SetupBattlewinFont();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "启动得胜字体"));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // Five seconds of game time would take fifty real ones at this scale, so hiding at 5.01 s
    // proves the wait runs on real time.
    StepSeconds(4.99);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    StepSeconds(0.02);
    EXPECT_TRUE(Hidden());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(BattleWinFontTest, EachCallRunsAgain) {
    font->SetupBattlewinFont();
    // Long enough for the first run to end and restore the scale before the second call.
    StepSeconds(6.0);
    font->SetupBattlewinFont();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
}

}  // namespace
