/*
 * Drives three difficulty buttons through their pointer and submit handlers and checks when a hold
 * starts a battle and when it merely chooses a button. The buttons share one combat record, one
 * prompt and one set of captions, so a test can watch one button's details replace another's. Two
 * listeners append what the buttons report to `pointed` and `started`. Time moves only when a test
 * steps frames, and every hold is measured on that clock.
 */
#include "ui/LongPressToBegin.h"

#include <gtest/gtest.h>

#include <vector>

#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "bosses/HXF_ToughLevel.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "shell/CombatRecord.h"

namespace {

using platform::Object;

// Three difficulty buttons sharing one prompt, one description and their captions, as the menu
// builds them; the time is stepped frame by frame.
class LongPressToBeginTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        LongPressToBegin::CurrentlySelected = nullptr;
        prompt = &world.CreateObject("prompt");
        describe = &world.CreateObject("describe");
        // The captions are made in a loop of their own because each button below is given all
        // three.
        for (int i = 0; i < 3; ++i) {
            captions[i] = &world.CreateObject("caption").AddComponent<platform::Text>();
            captions[i]->SetEnabled(false);
        }
        for (int i = 0; i < 3; ++i) {
            Object& o = world.CreateObject("difficulty");
            fills[i] = &o.AddComponent<platform::Image>();
            LongPressToBegin& b = o.AddComponent<LongPressToBegin>();
            b.progressSlider = fills[i];
            // The loop index becomes the difficulty: the tests expect button 0 to record 行者,
            // button 1 入圣 and button 2 齐天.
            b.currentSelectedDiffculty = static_cast<Difficulty>(i);
            b.xingzhe_name = captions[0];
            b.rusheng_name = captions[1];
            b.qitian_name = captions[2];
            b.longpress_to_challenge = prompt;
            b.discribe = describe;
            b.combatRecord = &record;
            b.daSheng_ToughLevel = &dasheng;
            b.hXF_ToughLevel = &tiger;
            b.guangZhi_ToughLevel = &guangzhi;
            b.hoverShowBossRecord.AddListener([this](int level) { pointed.push_back(level); });
            b.LongPressCompleted.AddListener([this](int boss) { started.push_back(boss); });
            buttons[i] = &b;
        }
        prompt->SetActive(false);
        describe->SetActive(false);
        Step();
    }
    // The selection is static and outlives the fixture, so it is cleared here as well, or this
    // test's button would still be selected after its world has ended.
    void TearDown() override { LongPressToBegin::CurrentlySelected = nullptr; }

    // Holds a button for `seconds` of game time, then releases it unless the hold completed.
    void Hold(LongPressToBegin& b, double seconds) {
        b.OnPointerDown(pointer);
        const double until = platform::Time::time + seconds;
        // The 1e-9 absorbs rounding in the summed frame times, which could otherwise add a frame
        // to the hold. A completed hold clears isPointerDown and so ends the loop early.
        while (platform::Time::time + 1e-9 < until && b.isPointerDown)
            Step();
        // The release is sent after a completed hold too. By then isPointerDown is already false,
        // and the battle must still have started just once.
        b.OnPointerUp(pointer);
    }

    platform::PointerEventData pointer;
    CombatRecord record;
    DaSheng_ToughLevel dasheng;
    HXF_ToughLevel tiger;
    GuangZhi_ToughLevel guangzhi;
    Object* prompt = nullptr;
    Object* describe = nullptr;
    platform::Text* captions[3] = {};
    platform::Image* fills[3] = {};
    LongPressToBegin* buttons[3] = {};
    std::vector<int> pointed;
    std::vector<int> started;
};

TEST_F(LongPressToBeginTest, AHoldOfTheFullDurationStartsTheBattleInTheFrameItReachesOne) {
    buttons[0]->SetBoss(3);
    buttons[0]->OnPointerDown(pointer);
    const double start = platform::Time::time;
    // The two second limit ends the loop if no battle ever starts, so the test fails instead of
    // hanging.
    while (started.empty() && platform::Time::time - start < 2.0)
        Step();
    ASSERT_EQ(started, std::vector<int>{3});
    // Completed in the first frame whose progress reached 1, not a frame later.
    EXPECT_GE(platform::Time::time - start, 1.1 - 1e-6);
    // With the check above this leaves a window one frame wide: the start may come at 1.1 s or
    // less than a frame after it.
    EXPECT_LT(platform::Time::time - start, 1.1 + tw.frameSeconds);
    EXPECT_EQ(record.difficulty, "行者");
    EXPECT_TRUE(buttons[0]->longPressComplete);
    // No OnPointerUp was sent, so the completion itself has to clear the press, the fill and the
    // selection.
    EXPECT_FALSE(buttons[0]->isPointerDown);
    EXPECT_FLOAT_EQ(fills[0]->fillAmount(), 0.0f);
    EXPECT_EQ(LongPressToBegin::CurrentlySelected, nullptr);
    EXPECT_TRUE(log.Contains("开始游戏 - 难度: xingzhe"));
}

TEST_F(LongPressToBeginTest, ReleasingAtOneSecondIsAShortPressThatChoosesTheButton) {
    buttons[1]->SetBoss(3);
    buttons[1]->OnPointerDown(pointer);
    StepSeconds(0.5);
    // Half a second of a 1.1 s hold is a fill of about 0.45, just over the limit checked here.
    EXPECT_GT(fills[1]->fillAmount(), 0.4f);  // the fill shows the hold
    // Brings the hold to 1.0 s, which is 0.1 s short of completing.
    StepSeconds(0.5);
    buttons[1]->OnPointerUp(pointer);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(buttons[1]->longPressComplete);
    EXPECT_EQ(LongPressToBegin::CurrentlySelected, buttons[1]);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_TRUE(captions[1]->enabled());
    EXPECT_FALSE(captions[0]->enabled());
    EXPECT_FLOAT_EQ(fills[1]->fillAmount(), 0.0f);
    EXPECT_EQ(record.currentPointDifficulty, "入圣");
}

TEST_F(LongPressToBeginTest, TwoHoveredButtonsKeepOnlyTheChosenOnesDetails) {
    buttons[0]->OnPointerEnter(pointer);
    EXPECT_TRUE(captions[0]->enabled());
    buttons[0]->OnPointerExit(pointer);
    EXPECT_FALSE(prompt->activeSelf()) << "an unchosen button's details leave with the pointer";
    // Chosen by a short press, the first keeps its details when the pointer leaves...
    Hold(*buttons[0], 0.2);
    buttons[0]->OnPointerExit(pointer);
    EXPECT_TRUE(captions[0]->enabled());
    // ...until another button is hovered.
    buttons[1]->OnPointerEnter(pointer);
    EXPECT_FALSE(captions[0]->enabled());
    EXPECT_TRUE(captions[1]->enabled());
    // Levels are reported from 1. The first button was entered only once, so the list also
    // requires a second report from it besides the hover.
    EXPECT_EQ(pointed, (std::vector<int>{1, 1, 2}));
}

TEST_F(LongPressToBeginTest, QitianOnTheTigerVanguardSetsItsTableAndStartsBossTwo) {
    buttons[2]->SetBoss(2);
    Hold(*buttons[2], 1.2);
    EXPECT_EQ(started, std::vector<int>{2});
    EXPECT_EQ(record.difficulty, "齐天");
    EXPECT_TRUE(log.Contains("开始游戏 - 难度: qitian"));
    // The Tiger Vanguard's table holds its qitian values; the others are untouched.
    HXF_ToughLevel expected;
    // Calling the setter on a fresh object gives the expected table without repeating its values
    // here.
    expected.SetToughLevel_qitian();
    EXPECT_EQ(tiger.currentToughLevel, expected.currentToughLevel);
    EXPECT_EQ(guangzhi.currentToughLevel, GuangZhi_ToughLevel().currentToughLevel);
}

TEST_F(LongPressToBeginTest, SubmitHeldAndReleasedWorksAsAPointer) {
    platform::BaseEventData submit;
    buttons[0]->SetBoss(3);
    buttons[0]->OnSubmit(submit);
    StepSeconds(0.3);
    buttons[0]->OnSubmitRelease(submit);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(LongPressToBegin::CurrentlySelected, buttons[0]);
    // This hold lasts 1.2 s, enough without the earlier 0.3 s, and the battle starts while submit
    // is still held: no release follows.
    buttons[0]->OnSubmit(submit);
    StepSeconds(1.2);
    EXPECT_EQ(started, std::vector<int>{3});
}

TEST_F(LongPressToBeginTest, IndicesOutsideTheTableChangeNothing) {
    // No boss was set before, so GuangZhi is the value the button starts with, and both indices
    // must leave it alone.
    for (int index : {0, 4}) {
        buttons[0]->SetBoss(index);
        EXPECT_EQ(buttons[0]->currentBoss, Boss::GuangZhi) << index;
    }
}

}  // namespace
