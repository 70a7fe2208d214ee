/*
 * Checks which of two areas lying on the same pixels answers a finger while a panel is open or
 * closed. The fixture builds three closed panels, gives them to the status object and counts what
 * each area's events report. A test sets the panels, steps a frame, sends finger events through
 * the base fixture and reads the counters after the next step.
 */
#include <gtest/gtest.h>

#include "queue/TouchAreaController.h"
#include "queue/TouchStatus.h"
#include "queue/TouchTestSupport.h"
#include "queue/UITouchAreaController.h"

namespace {

class TouchUIAreaControllerTest : public touch_testing::TouchWorldTest {
  protected:
    void SetUp() override {
        // The base creates the input system and the canvas that MakeRect parents to, so it has to
        // run first.
        TouchWorldTest::SetUp();
        for (platform::Object** panel : {&pausePanel, &gameOverPanel, &guidePanel}) {
            *panel = &world.CreateObject("panel");
            (*panel)->SetActive(false);
        }
        status = &world.CreateObject("touchStatus").AddComponent<TouchStatus>();
        status->pausePanel = pausePanel;
        status->gameOverPanel = gameOverPanel;
        status->guidePanel = guidePanel;
        // The same spot of the screen: a UI area on a panel over a battle button.
        battle = &MakeRect("slot1", {1500.0f, 800.0f}, {120.0f, 120.0f})
                      .object()
                      .AddComponent<TouchAreaController>();
        ui = &MakeRect("resume", {1500.0f, 800.0f}, {120.0f, 120.0f})
                  .object()
                  .AddComponent<UITouchAreaController>();
        battle->touchEvent.AddListener([this] { ++battleTouches; });
        ui->touchEvent.AddListener([this] { ++uiTouches; });
        ui->canceltouchEvent.AddListener([this] { ++uiCancels; });
        Step();
    }
    void Tap() {
        // (1550, 850) is 50 pixels inside both 120-pixel areas. Press and lift each get their own
        // frame, since events wait for the next one.
        Down(1, {1550.0f, 850.0f});
        Step();
        Up(1, {1550.0f, 850.0f});
        Step();
    }
    platform::Object *pausePanel = nullptr, *gameOverPanel = nullptr, *guidePanel = nullptr;
    TouchStatus* status = nullptr;
    TouchAreaController* battle = nullptr;
    UITouchAreaController* ui = nullptr;
    int battleTouches = 0, uiTouches = 0, uiCancels = 0;
};

TEST_F(TouchUIAreaControllerTest, OpenPanelsLetOnlyUIAreasBeTouched) {
    struct Case {
        const char* open;
        bool battleTouch;
        bool uiTouch;
    };
    // "none" matches no panel name, so all three stay closed in that case.
    const Case cases[] = {
        {"none", true, false},
        {"pause", false, true},
        {"gameOver", false, true},
        {"guide", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        pausePanel->SetActive(std::string(c.open) == "pause");
        gameOverPanel->SetActive(std::string(c.open) == "gameOver");
        guidePanel->SetActive(std::string(c.open) == "guide");
        Step();
        // Without the reset the counts would add up: "gameOver" would read 2 UI touches after
        // "pause".
        battleTouches = uiTouches = 0;
        Tap();
        EXPECT_EQ(battleTouches, c.battleTouch ? 1 : 0);
        EXPECT_EQ(uiTouches, c.uiTouch ? 1 : 0);
    }
}

TEST_F(TouchUIAreaControllerTest, AUIAreaPressesHoldsAndReleasesLikeABattleArea) {
    pausePanel->SetActive(true);
    Step();
    int performs = 0;
    ui->performEvent.AddListener([&performs] { ++performs; });
    Down(4, {1510.0f, 810.0f});
    // The press arrives in the first of these four frames, which already performs: one touch, four
    // performs.
    Step(4);
    EXPECT_EQ(uiTouches, 1);
    EXPECT_EQ(performs, 4);
    Up(4, {1510.0f, 810.0f});
    Step();
    EXPECT_EQ(uiCancels, 1);
    EXPECT_FALSE(ui->isPerform);
}

}  // namespace
