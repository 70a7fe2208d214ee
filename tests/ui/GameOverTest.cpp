/*
 * Plays the end of a battle, won or lost, and checks when each part of the screen appears. One
 * canvas carries GameOver, BattleWinFont and BattleLoseEffect, which the tests start separately
 * and watch together. State puts what is visible into one line, Timeline steps the world and keeps
 * the moments at which that line changes, and ExpectTimeline compares them with the expected ones.
 * BattleDataStandIn takes the place of the statistics, to show when they were filled and with
 * which count.
 */
#include "ui/GameOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "shell/Channels.h"
#include "shell/CountManager.h"
#include "support/TestWorld.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/IBattleData.h"

namespace {

using platform::Time;

// Stands in for the result panel's statistics: notes what the counters said when it was filled.
class BattleDataStandIn : public IBattleData {
  public:
    int calls = 0;
    // -1 means not filled yet, or filled without a CountManager, so neither is mistaken for a real
    // count of 0.
    int ballCountShown = -1;
    void DisplayTimeData() override {
        ++calls;
        ballCountShown = CountManager::Instance() != nullptr ? CountManager::Instance()->ballCount : -1;
    }
};

// A change of State: the real seconds since Timeline began, and the line that holds from then on.
struct Moment {
    double t;
    std::string what;
};

class GameOverTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        counts = &world.CreateObject("counts").AddComponent<CountManager>();
        platform::Object& canvas = world.CreateObject("endCanvas");
        world.BeginBuild();
        winPanel = &canvas.CreateChild("winPanel");
        winGroup = &winPanel->AddComponent<platform::CanvasGroup>();
        losePanel = &canvas.CreateChild("losePanel");
        loseGroup = &losePanel->AddComponent<platform::CanvasGroup>();
        // The lose panel is hidden and made inert by hand. The win panel is left as created,
        // because a test expects GameOver itself to hide it.
        losePanel->SetActive(false);
        loseGroup->alpha = 0.0f;
        loseGroup->interactable = false;
        loseGroup->blocksRaycasts = false;
        recordPanel = &canvas.CreateChild("record");
        recordPanel->SetActive(false);
        battleData = &recordPanel->AddComponent<BattleDataStandIn>();
        over = &canvas.AddComponent<GameOver>();
        over->duration = 3.0f;
        over->fadeTime = 1.0f;
        over->gameWinPanel = winPanel;
        over->gameOverPanel = losePanel;
        over->record = recordPanel;
        over->battleData = battleData;
        over->gameOverCanvasGroup = loseGroup;

        font = &canvas.AddComponent<BattleWinFont>();
        font->de = &canvas.CreateChild("de").AddComponent<platform::Image>();
        font->sheng = &canvas.CreateChild("sheng").AddComponent<platform::Image>();

        lose = &canvas.AddComponent<BattleLoseEffect>();
        lose->fadePanel = &canvas.CreateChild("fade").AddComponent<platform::Image>();
        lose->gameOverImage = &canvas.CreateChild("gameOverImage").AddComponent<platform::Image>();
        lose->fadeDuration = 1.0f;
        lose->audioEvent = &channels::UIFX.Get();
        lose->baizhenClip = &baizhen;
        world.EndBuild();
        Step();
    }

    // What shows now, as one line.
    std::string State() const {
        std::string s;
        if (font->de->enabled()) s += "characters ";
        // The scale is written in tenths, so 0.1 gives 1 and 1.0 gives 10. Adding 0.5 rounds to
        // the nearest whole number, where the cast alone could cut a value just below it down by
        // one.
        s += "scale " + std::to_string(static_cast<int>(Time::timeScale * 10.0f + 0.5f)) + " ";
        if (recordPanel->activeSelf()) s += "record ";
        if (winPanel->activeSelf()) s += winGroup->interactable ? "win(usable) " : "win ";
        if (lose->fadePanel->enabled()) s += "black ";
        if (lose->gameOverImage->enabled()) s += "gameOverImage ";
        // The lose panel comes last and adds no space after it, unlike the other parts. Expected
        // lines must match that: "scale 10 " ends in a space, "scale 10 black lose" does not.
        if (losePanel->activeSelf()) s += loseGroup->interactable ? "lose(usable)" : "lose";
        return s;
    }
    // The first entry is the state before any step, at 0.0. After that only changes are kept, seen
    // at frame ends, so something that came and went within one frame would not appear.
    std::vector<Moment> Timeline(double seconds) {
        std::vector<Moment> out;
        const double t0 = Time::unscaledTime;
        std::string last = State();
        out.push_back({0.0, last});
        const double end = t0 + seconds;
        while (Time::unscaledTime < end) {
            Step();
            const std::string now = State();
            if (now != last) out.push_back({Time::unscaledTime - t0, now});
            last = now;
        }
        return out;
    }
    static void ExpectTimeline(const std::vector<Moment>& got, const std::vector<Moment>& expected) {
        // Ends this helper when the counts differ, so the loop cannot read past the end of `got`.
        // The calling test still goes on to its next line.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].what);
            EXPECT_EQ(got[i].what, expected[i].what);
            // Allows two frames of 0.005 s and a little rounding.
            EXPECT_NEAR(got[i].t, expected[i].t, 0.011);
        }
    }

    CountManager* counts = nullptr;
    platform::Object *winPanel = nullptr, *losePanel = nullptr, *recordPanel = nullptr;
    platform::CanvasGroup *winGroup = nullptr, *loseGroup = nullptr;
    BattleDataStandIn* battleData = nullptr;
    GameOver* over = nullptr;
    BattleWinFont* font = nullptr;
    BattleLoseEffect* lose = nullptr;
    platform::AudioClip baizhen;
};

TEST_F(GameOverTest, OnCreationTheWinPanelIsHiddenTransparentAndInert) {
    EXPECT_EQ(over->gameWinCanvasGroup.Get(), winGroup);
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_FLOAT_EQ(winGroup->alpha, 0.0f);
    EXPECT_FALSE(winGroup->interactable);
    EXPECT_FALSE(winGroup->blocksRaycasts);
}

TEST_F(GameOverTest, TheVictoryRunsInOrder) {
    font->SetupBattlewinFont();
    over->SetUpGameWinPanel();
    EXPECT_TRUE(over->isWin);
    // The record appears at 6 s although the first five seconds ran at a tenth of the speed, so
    // GameOver waits in real time. In game time only 0.5 s would have passed when the characters
    // leave. The last two entries are one fadeTime apart.
    ExpectTimeline(Timeline(10.5), {
                                       {0.0, "characters scale 1 "},
                                       {5.0, "scale 10 "},
                                       {6.0, "scale 10 record "},
                                       {9.0, "scale 10 win "},
                                       {10.0, "scale 10 win(usable) "},
                                   });
    EXPECT_FLOAT_EQ(winGroup->alpha, 1.0f);
    EXPECT_TRUE(winGroup->blocksRaycasts);
    EXPECT_EQ(battleData->calls, 1);
}

TEST_F(GameOverTest, TheWinPanelFadesInOverFadeTime) {
    over->SetUpGameWinPanel();
    // The win panel appears at 9 s, so this is halfway through its one-second fade. It must not
    // take input yet.
    StepSeconds(9.5);
    EXPECT_TRUE(winPanel->activeSelf());
    EXPECT_NEAR(winGroup->alpha, 0.5f, 0.02f);
    EXPECT_FALSE(winGroup->interactable);
}

TEST_F(GameOverTest, TheDefeatRunsInOrder) {
    // Both run side by side from the same moment, so the lose panel is already usable at 4 s,
    // before the image arrives at 4.2 s.
    lose->TriggerGameOver();
    over->SetUpGameLosePanel();
    EXPECT_FALSE(over->isWin);
    // 2: black fade; +1 game second: the defeat sound; +1.2: the image; from 3: the lose panel.
    ExpectTimeline(Timeline(5.0), {
                                      {0.0, "scale 10 "},
                                      {2.0, "scale 10 black "},
                                      {3.0, "scale 10 black lose"},
                                      {4.0, "scale 10 black lose(usable)"},
                                      {4.2, "scale 10 black gameOverImage lose(usable)"},
                                  });
    EXPECT_FLOAT_EQ(loseGroup->alpha, 1.0f);
}

TEST_F(GameOverTest, TheStatisticsAreFilledWhenShown) {
    over->SetUpGameWinPanel();
    StepSeconds(3.0);
    // Changed halfway through the six-second wait: a fill made at the call would have missed the
    // 42. The checks at 5.9 s and 6.1 s lie on either side of the fill.
    counts->ballCount = 42;  // counted during the wait
    StepSeconds(2.9);
    EXPECT_EQ(battleData->calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(battleData->calls, 1);
    EXPECT_EQ(battleData->ballCountShown, 42);
}

TEST_F(GameOverTest, SetUpRecordLeavesIsWinAlone) {
    // Cleared first, so that the test would notice if SetUpRecord set it the way SetUpGameWinPanel
    // does.
    over->isWin = false;
    over->SetUpRecord();
    StepSeconds(6.1);
    EXPECT_FALSE(over->isWin);
    EXPECT_TRUE(recordPanel->activeSelf());
}

TEST_F(GameOverTest, ClosePanelFadesFromItsAlphaAndHides) {
    winPanel->SetActive(true);
    // Starting below 1 shows that the fade scales with the starting alpha: half of fadeTime leaves
    // 0.3. A fixed speed of 1 per second would leave 0.1.
    winGroup->alpha = 0.6f;
    winGroup->interactable = true;
    winGroup->blocksRaycasts = true;
    over->ClosePanel();
    // Input is cut off in the call itself, while the panel is still visible and fading.
    EXPECT_FALSE(winGroup->interactable);
    EXPECT_FALSE(winGroup->blocksRaycasts);
    StepSeconds(0.5);
    EXPECT_NEAR(winGroup->alpha, 0.3f, 0.01f);
    EXPECT_TRUE(winPanel->activeSelf());
    StepSeconds(0.51);
    EXPECT_FLOAT_EQ(winGroup->alpha, 0.0f);
    EXPECT_FALSE(winPanel->activeSelf());
}

TEST_F(GameOverTest, PanelFadesRunOnRealTime) {
    over->SetUpGameLosePanel();
    // With game time stopped, a wait or fade that used it would never end. The panel comes at 3 s
    // and its fade takes 1 s, so both are done by 4.05 s.
    Time::timeScale = 0.0f;
    StepSeconds(4.05);
    EXPECT_TRUE(loseGroup->interactable);
    EXPECT_FLOAT_EQ(loseGroup->alpha, 1.0f);
}

}  // namespace
