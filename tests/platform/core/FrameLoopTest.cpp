#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

class TickCounter : public Component {
  public:
    int physics = 0;
    int frames = 0;
    std::function<void()> onPhysics;

  protected:
    void OnPhysicsStep() override {
        ++physics;
        if (onPhysics) onPhysics();
    }
    void OnFrame() override { ++frames; }
};

class FrameLoopTest : public testing::WorldTest {
  protected:
    TickCounter& counter = world.CreateObject("c").AddComponent<TickCounter>();
    void SetUp() override {
        Step();
        counter.physics = 0;
        counter.frames = 0;
    }
};

TEST_F(FrameLoopTest, PhysicsTicksFollowTheStepLengthAsItChanges) {
    // 1/60 s frames; the step goes 0.02 -> 0.002 -> 0.012 as the slow motions set it, and the
    // ticks always add up to the scaled time that passed (give or take the step in hand).
    tw.frameSeconds = 1.0 / 60.0;
    struct Phase {
        float timeScale, step;
        double realSeconds;
    };
    const Phase phases[] = {{1.0f, 0.02f, 1.0}, {0.1f, 0.002f, 0.5}, {0.3f, 0.012f, 0.3}, {1.0f, 0.02f, 0.5}};
    double tickedSeconds = 0.0;
    counter.onPhysics = [&] { tickedSeconds += Time::deltaTime; };
    const double scaledStart = Time::time;
    for (const Phase& p : phases) {
        Time::timeScale = p.timeScale;
        Time::fixedDeltaTime = p.step;
        counter.physics = 0;
        tw.StepSeconds(p.realSeconds);
        const double scaled = p.timeScale * p.realSeconds;
        EXPECT_NEAR(counter.physics, scaled / p.step, 0.02 / p.step + 1) << "step " << p.step;
        // The set-up frame may have left up to one long step in hand.
        EXPECT_NEAR(tickedSeconds, Time::time - scaledStart, 0.0201);
    }
    counter.physics = 0;
    Time::timeScale = 0.0f;
    tw.StepSeconds(1.0);
    EXPECT_EQ(counter.physics, 0) << "time scale 0 stops physics";
    EXPECT_GT(counter.frames, 0);
}

TEST_F(FrameLoopTest, AStepLengthChangedInsideATickAppliesToTheNextTick) {
    tw.frameSeconds = 0.1;
    Time::fixedDeltaTime = 0.02f;
    counter.onPhysics = [] { Time::fixedDeltaTime = 0.01f; };
    Step();
    // First tick at 0.02 leaves 0.08 in the accumulator, which holds eight ticks of 0.01.
    EXPECT_EQ(counter.physics, 9);
    EXPECT_EQ(world.physicsStepsLastFrame(), 9);
}

TEST_F(FrameLoopTest, ClocksAreSumsOfFrameTimesCappedByTheMaximum) {
    const double real0 = Time::unscaledTime, scaled0 = Time::time;
    Time::timeScale = 0.5f;
    world.Step(0.01);
    world.Step(2.0);  // a long stall: scaled time takes at most maximumDeltaTime
    EXPECT_DOUBLE_EQ(Time::unscaledTime - real0, 2.01);
    EXPECT_NEAR(Time::time - scaled0, 0.005 + Time::maximumDeltaTime * 0.5, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 2.0f);
}

}  // namespace
}  // namespace platform
