// The 画面 comfort settings in GuangZhi's battle, set in the data folder before the game starts:
// the screen shake scaled or switched off, and the victory vignette softened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SettingsStore.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Vignette.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "presentation/LowHealthVignette.h"
#include "scenarios/LiveBattle.h"
#include "shell/Accessibility.h"
#include "ui/AccessibleLayout.h"

namespace {

live::LiveBattle::Prepare WithSetting(std::string_view key, float value) {
    return [key, value](app::Options&, const live::fs::path& dataDir) {
        platform::SettingsStore store;
        store.Open(dataDir);
        store.SetFloat(key, value);
        store.Save();
    };
}

struct ShakeRun {
    int kicks = 0;           // frames on which an impulse source was shaking
    float widest = 0.0f;     // the largest shake offset the view took
    float strongest = 0.0f;  // the largest amplitude the sources reached
};

// Fights `seconds` of a bot battle and watches the camera.
ShakeRun WatchShakes(float shake, const char* name, double seconds) {
    live::LiveBattle battle("xingzhe", 1, true, name, WithSetting(kShakeKey, shake));
    ShakeRun run;
    EXPECT_TRUE(battle.started);
    if (!battle.started || !battle.StepUntil([&] { return battle.Fighting(); }, 20.0)) return run;
    platform::CameraRig* rig = battle.Find<platform::CameraRig>();
    EXPECT_NE(rig, nullptr);
    if (rig == nullptr) return run;
    battle.StepUntil(
        [&] {
            const float amplitude =
                std::max(rig->impulseSource.Amplitude(), rig->strongImpulseSource.Amplitude());
            if (amplitude > 0.0f) ++run.kicks;
            run.strongest = std::max(run.strongest, amplitude);
            run.widest = std::max(run.widest, rig->ShakeOffset().Length());
            return false;
        },
        seconds);
    return run;
}

TEST(ComfortSettingsScenarioTest, ShakeAtZeroKeepsTheCameraStillThroughEveryImpulse) {
    const ShakeRun still = WatchShakes(0.0f, "shake-off", 40.0);
    ASSERT_GT(still.kicks, 0) << "the fight kicked no impulse: nothing was tried";
    EXPECT_GT(still.strongest, 0.0f);
    EXPECT_EQ(still.widest, 0.0f) << "the camera moved with the shake switched off";
}

TEST(ComfortSettingsScenarioTest, ShakeBetweenScalesEveryImpulse) {
    const ShakeRun full = WatchShakes(1.0f, "shake-full", 40.0);
    const ShakeRun half = WatchShakes(0.5f, "shake-half", 40.0);
    ASSERT_GT(full.kicks, 0);
    ASSERT_GT(full.widest, 0.0f);
    // The same seeded fight kicks the same impulses; the view takes half of each.
    EXPECT_EQ(half.kicks, full.kicks);
    EXPECT_NEAR(half.widest, full.widest * 0.5f, full.widest * 0.02f);
}

TEST(ComfortSettingsScenarioTest, ReducedFlashingSwellsTheVictoryVignetteToADimmerPeak) {
    live::LiveBattle battle("xingzhe", 1, true, "soft-win", WithSetting(kReduceFlashingKey, 1.0f));
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    platform::Vignette* screen = battle.Find<platform::Vignette>();
    ASSERT_NE(screen, nullptr);
    Data& boss = *battle.bossData();
    ASSERT_TRUE(battle.StepUntil([&] { return boss.currentHealth <= 0.0f; }, 300.0))
        << "the bot did not win seed 1";
    const float peak = LowHealthVignette::kWinIntensity * kReducedFlashStrength;
    // From the fall on: no frame changes the vignette by more than a sliver (a swell, not a
    // jump), it never goes past the dimmer peak, holds it, and fades on time.
    float highest = 0.0f;
    float steepest = 0.0f;
    float last = screen->intensity;
    battle.StepUntil(
        [&] {
            highest = std::max(highest, screen->intensity);
            steepest = std::max(steepest, std::abs(screen->intensity - last));
            last = screen->intensity;
            return false;
        },
        4.5);
    EXPECT_LT(steepest, peak * 0.05f) << "the vignette jumped instead of swelling";
    EXPECT_TRUE(screen->rounded);
    EXPECT_FLOAT_EQ(highest, peak);
    EXPECT_FLOAT_EQ(screen->intensity, peak);
    battle.StepSeconds(2.3);
    EXPECT_FLOAT_EQ(screen->intensity, 0.0f);
    EXPECT_FALSE(screen->rounded);
}

platform::Object* Named(platform::Object& o, std::string_view name) {
    if (o.name == name) return &o;
    for (platform::Object* child : o.children()) {
        if (platform::Object* found = Named(*child, name)) return found;
    }
    return nullptr;
}

// Where the HUD's and the touch layout's pieces stand on screen once the battle is fighting.
struct Layout {
    platform::Rect playerBar, timer, bossBar, queue, touchQueue, attack, runLeft;
    float touchAlpha = -1.0f;
};

Layout LayoutWith(const char* name, const live::LiveBattle::Prepare& prepare) {
    live::LiveBattle battle("xingzhe", 1, false, name, prepare);
    Layout l;
    EXPECT_TRUE(battle.started);
    if (!battle.started || !battle.StepUntil([&] { return battle.Fighting(); }, 20.0)) return l;
    platform::Object* hud = nullptr;
    for (platform::Object* root : battle.world().FindScene("GuangZhi")->roots()) {
        if (root->name == "BattleHud") hud = root;
    }
    EXPECT_NE(hud, nullptr);
    if (hud == nullptr) return l;
    const auto bounds = [&](const char* part) {
        platform::Object* o = Named(*hud, part);
        EXPECT_NE(o, nullptr) << part;
        return o != nullptr ? o->GetComponent<platform::RectTransform>()->ScreenBounds() : platform::Rect{};
    };
    l.playerBar = bounds("PlayerBar");
    l.timer = bounds("Timer");
    l.bossBar = bounds("BossBar");
    l.queue = bounds("SkillQueue");
    l.touchQueue = bounds("SkillQueueTouch");
    l.attack = bounds("attack");
    l.runLeft = bounds("runLeft");
    if (auto* fade = battle.Find<FollowsTouchOpacity>()) l.touchAlpha = fade->group->alpha;
    return l;
}

live::LiveBattle::Prepare WithSettings(float uiScale, float touchSize, float touchOpacity) {
    return [=](app::Options&, const live::fs::path& dataDir) {
        platform::SettingsStore store;
        store.Open(dataDir);
        store.SetFloat(kUiScaleKey, uiScale);
        store.SetFloat(kTouchSizeKey, touchSize);
        store.SetFloat(kTouchOpacityKey, touchOpacity);
        store.Save();
    };
}

TEST(ComfortSettingsScenarioTest, UiScaleGrowsTheHudAboutItsCornersAndTouchButtonsFollowTheirOwnSettings) {
    const Layout plain = LayoutWith("ui-plain", {});
    const Layout big = LayoutWith("ui-big", WithSettings(1.5f, 1.2f, 0.5f));
    ASSERT_GT(plain.playerBar.width, 0.0f);
    // The player's bar grows from the bottom-left corner, the timer from the top-right, the boss's
    // bar from the top centre.
    EXPECT_NEAR(big.playerBar.width, plain.playerBar.width * 1.5f, 1.0f);
    EXPECT_NEAR(big.playerBar.x, plain.playerBar.x, 0.5f);
    EXPECT_NEAR(big.playerBar.yMax(), plain.playerBar.yMax(), 0.5f);
    EXPECT_NEAR(big.timer.height, plain.timer.height * 1.5f, 1.0f);
    EXPECT_NEAR(big.timer.xMax(), plain.timer.xMax(), 0.5f);
    EXPECT_NEAR(big.timer.y, plain.timer.y, 0.5f);
    EXPECT_NEAR(big.bossBar.Center().x, plain.bossBar.Center().x, 0.5f);
    EXPECT_NEAR(big.bossBar.y, plain.bossBar.y, 0.5f);
    // The keyboard row under the boss's bar comes down as the bar grows and keeps its gap; the
    // balls keep their size.
    EXPECT_NEAR(big.queue.y - big.bossBar.yMax(), plain.queue.y - plain.bossBar.yMax(), 0.5f);
    EXPECT_NEAR(big.queue.height, plain.queue.height, 0.5f);
    // The touch buttons keep their own size setting and their corners.
    EXPECT_NEAR(big.attack.width, plain.attack.width * 1.2f, 1.0f);
    EXPECT_NEAR(big.runLeft.x, plain.runLeft.x * 1.2f, 1.0f);
    // The pads rise over the grown player's bar; the touch row, like the keyboard one, keeps its
    // gap under the grown boss's bar.
    EXPECT_GE(big.playerBar.y - big.runLeft.yMax(), plain.playerBar.y - plain.runLeft.yMax() - 0.5f);
    EXPECT_NEAR(big.touchQueue.y - big.bossBar.yMax(), plain.touchQueue.y - plain.bossBar.yMax(), 0.5f);
    EXPECT_FLOAT_EQ(plain.touchAlpha, 1.0f);
    EXPECT_FLOAT_EQ(big.touchAlpha, 0.5f);
}

}  // namespace
