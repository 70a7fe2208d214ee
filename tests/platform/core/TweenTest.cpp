/*
 * Runs tweens in a test world: a test starts them through world.tweens(), steps the world by
 * frames or seconds, and reads the animated field back. The checks cover where a tween ends, how
 * two on one field combine, whether Time::timeScale slows them and what the death of their owner
 * does.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

class Holder : public Component {
  public:
    // The tween writes into this member from outside, which is why BlendColor is also given the
    // holder's Life().
    Color color{0, 0, 0, 0};
};

class TweenTest : public testing::WorldTest {};

TweenOptions Linear() {
    TweenOptions o;
    o.ease = Ease::Linear;
    return o;
}
TweenOptions Unscaled() {
    TweenOptions o;
    o.ignoreTimeScale = true;
    return o;
}
TweenOptions OnDone(std::function<void()> f) {
    TweenOptions o;
    o.onComplete = std::move(f);
    return o;
}

TEST_F(TweenTest, MoveArrivesWithoutSnapping) {
    Object& o = world.CreateObject("o");
    o.transform.localPosition = {0, 0};
    world.tweens().MovePosition(o, {10, 0}, 0.5f, Linear());
    Step(50);  // 0.25 s
    EXPECT_NEAR(o.transform.position().x, 5.0f, 0.05f);
    // If 50 steps make 0.25 s, 60 more make 0.30 s and pass the end at 0.5 s; the tween must stop
    // at exactly 10.
    Step(60);
    EXPECT_FLOAT_EQ(o.transform.position().x, 10.0f);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, TwoBlendTweensOnOneColourAddTheirChanges) {
    Object& o = world.CreateObject("o");
    Holder& h = o.AddComponent<Holder>();
    // A fade to black, then halfway through a fade back to clear: the second adds its change
    // to what the first still does, instead of cutting it off.
    world.tweens().BlendColor(h.color, h.Life(), {0, 0, 0, 1}, 1.0f, Linear());
    StepSeconds(0.5);
    EXPECT_NEAR(h.color.a, 0.5f, 0.01f);
    world.tweens().BlendColor(h.color, h.Life(), {0, 0, 0, 0}, 1.0f, Linear());
    StepSeconds(0.5);
    // First added its remaining +0.5, second took half of its −0.5.
    EXPECT_NEAR(h.color.a, 0.75f, 0.02f);
    // Carries the second fade to 1.1 s, past its end.
    StepSeconds(0.6);
    EXPECT_NEAR(h.color.a, 0.5f, 1e-4) << "the sum of both changes: 0 + 1 - 0.5";
}

TEST_F(TweenTest, ScaledByDefaultUnlessToldOtherwise) {
    Object& a = world.CreateObject("a");
    Object& b = world.CreateObject("b");
    // Scaled time now stands still, so a cannot move however long the world runs, while b has 0.3
    // s for its 0.2 s.
    Time::timeScale = 0.0f;
    world.tweens().MoveLocalPosition(a, {1, 0}, 0.2f);
    world.tweens().MoveLocalPosition(b, {1, 0}, 0.2f, Unscaled());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(a.transform.localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(b.transform.localPosition.x, 1.0f);
}

TEST_F(TweenTest, AnOwnerDestroyedMidwayStopsItsTween) {
    Object& o = world.CreateObject("o");
    bool completed = false;
    world.tweens().MoveLocalPosition(o, {1, 0}, 0.2f, OnDone([&] { completed = true; }));
    Step();
    o.Destroy();
    // Well past the 0.2 s the tween would have needed, so a completion that was merely late would
    // show.
    StepSeconds(0.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace platform
