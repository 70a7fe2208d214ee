/*
 * Checks the two flags that tell battle controls and menus whether they may take touches. Each
 * frame TouchStatus looks at three panels: with none of them shown battleCanTouch is set, and with
 * at least one shown UICanTouch is set instead. It also keeps a single current instance, which
 * touch areas consult, so the order in which instances are created and destroyed matters.
 */
#include "queue/TouchStatus.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

class TouchStatusTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // Going through the addresses of the fields lets one loop create the three panels, all
        // hidden at first.
        for (platform::Object** panel : {&pausePanel, &gameOverPanel, &guidePanel}) {
            *panel = &world.CreateObject("panel");
            (*panel)->SetActive(false);
        }
        status = &world.CreateObject("touchStatus").AddComponent<TouchStatus>();
        status->pausePanel = pausePanel;
        status->gameOverPanel = gameOverPanel;
        status->guidePanel = guidePanel;
    }
    platform::Object *pausePanel = nullptr, *gameOverPanel = nullptr, *guidePanel = nullptr;
    TouchStatus* status = nullptr;
};

// In each combination the two flags are opposites. One open panel is enough to close the battle
// side, and a second one changes nothing further.
TEST_F(TouchStatusTest, FlagsFollowThePanelsEveryFrame) {
    struct Case {
        bool pause, gameOver, guide;
        bool battle, ui;
    };
    const Case cases[] = {
        {false, false, false, true, false}, {true, false, false, false, true},
        {false, true, false, false, true},  {false, false, true, false, true},
        {true, false, true, false, true},   {false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pause << c.gameOver << c.guide);
        pausePanel->SetActive(c.pause);
        gameOverPanel->SetActive(c.gameOver);
        guidePanel->SetActive(c.guide);
        // The flags are worked out during the frame, so they still describe the previous case
        // until this step.
        Step();
        EXPECT_EQ(status->battleCanTouch, c.battle);
        EXPECT_EQ(status->UICanTouch, c.ui);
    }
}

// The guide's own switch stays on throughout and only its parent changes. What counts is whether
// the panel is really visible in the hierarchy.
TEST_F(TouchStatusTest, APanelUnderAHiddenParentIsNotShown) {
    platform::Object& hud = world.CreateObject("hud");
    platform::Object& guide = hud.CreateChild("guide");
    status->guidePanel = &guide;
    hud.SetActive(false);
    Step();
    EXPECT_TRUE(status->battleCanTouch);
    hud.SetActive(true);
    Step();
    EXPECT_FALSE(status->battleCanTouch);
    EXPECT_TRUE(status->UICanTouch);
}

// An unset panel cannot block battle touches, so a scene may leave out panels it does not have.
TEST_F(TouchStatusTest, MissingPanelsCountAsClosed) {
    status->pausePanel = nullptr;
    status->gameOverPanel = nullptr;
    status->guidePanel = nullptr;
    Step();
    EXPECT_TRUE(status->battleCanTouch);
    EXPECT_FALSE(status->UICanTouch);
}

TEST_F(TouchStatusTest, TheFirstInstanceStaysAndLaterOnesGo) {
    EXPECT_EQ(TouchStatus::Instance(), status);
    auto& second = world.CreateObject("touchStatus2").AddComponent<TouchStatus>();
    // The later instance is turned away while it is being added, before a frame has run.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(TouchStatus::Instance(), status);
    status->object().Destroy();
    // Destroying the holder empties the slot at once, so a new instance can take it, as the third
    // one does.
    EXPECT_EQ(TouchStatus::Instance(), nullptr);
    Step();
    auto& third = world.CreateObject("touchStatus3").AddComponent<TouchStatus>();
    EXPECT_EQ(TouchStatus::Instance(), &third);
}

}  // namespace
