// The 画面 tab's comfort settings through the real menu with the mouse and the keyboard: switching
// on the high-contrast balls turns the 技能球 tab's pictures over at once, the UI scale grows the
// settings panel as far as the screen has room, the shake slider steps with the arrow keys, and
// all of it is stored for the next start.
#include <gtest/gtest.h>

#include "content/BallArt.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "scenarios/LiveMenu.h"
#include "shell/Accessibility.h"

namespace {

using live::FindShown;
using live::LiveBattle;
using live::MousePress;

bool MenuShown(LiveBattle& run) {
    return FindShown(run, "start", "TitleMenu") != nullptr;
}

platform::Rect BoundsOf(LiveBattle& run, const char* name) {
    platform::Object* o = FindShown(run, name);
    return o != nullptr ? o->GetComponent<platform::RectTransform>()->ScreenBounds() : platform::Rect{};
}

TEST(DisplayComfortMenuTest, ThePlayerTurnsTheComfortSettingsOnAndTheyHoldAfterARestart) {
    LiveBattle run("xingzhe", 1, false, "display-comfort", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    const platform::Rect before = BoundsOf(run, "SettingPanel");
    ASSERT_GT(before.width, 0.0f);
    MousePress(run, "tab3", "SettingPanel");
    run.StepSeconds(0.2);

    MousePress(run, "on", "highContrastBalls");
    MousePress(run, "scale3", "uiScale");  // 150 %
    run.Step(2);
    // The panel grows about the screen's centre but stays on the screen.
    const platform::Rect after = BoundsOf(run, "SettingPanel");
    const platform::Vec2 screen = platform::Canvas::ScreenSize();
    EXPECT_GT(after.width, before.width * 1.1f);
    EXPECT_NEAR(after.Center().x, before.Center().x, 1.0f);
    EXPECT_GE(after.x, 0.0f);
    EXPECT_GE(after.y, 0.0f);
    EXPECT_LE(after.xMax(), screen.x);
    EXPECT_LE(after.yMax(), screen.y);

    // The shake slider: a click puts it where the pointer is, the arrows step it by 5 %.
    MousePress(run, "shake", "DisplayTab");
    const float clicked = Accessibility().shake;
    run.Tap("<Keyboard>/leftArrow");
    run.Step(2);
    EXPECT_NEAR(Accessibility().shake, clicked - 0.05f, 1e-4f);
    platform::Object* shake = FindShown(run, "shake", "DisplayTab");
    ASSERT_NE(shake, nullptr);
    EXPECT_NEAR(shake->GetComponent<platform::Slider>()->value(), Accessibility().shake * 20.0f, 1e-3f);

    // The ball-set pictures have turned over already.
    MousePress(run, "tab1", "SettingPanel");
    run.Step(2);
    platform::Object* set = FindShown(run, "set1", "BallSetTab");
    ASSERT_NE(set, nullptr);
    int looks = 0;
    const std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
        if (auto* look = o.GetComponent<content::BallLook>()) {
            ++looks;
            EXPECT_TRUE(look->showsHighContrast()) << o.name;
        }
        for (platform::Object* child : o.children())
            visit(*child);
    };
    visit(*set);
    EXPECT_EQ(looks, 3);

    // On disk for the next start.
    platform::SettingsStore fresh;
    fresh.Open(run.dataDir);
    EXPECT_EQ(fresh.GetFloat(kHighContrastBallsKey, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(fresh.GetFloat(kUiScaleKey, 0.0f), 1.5f);
    EXPECT_NEAR(fresh.GetFloat(kShakeKey, -1.0f), Accessibility().shake, 1e-4f);
}

}  // namespace
