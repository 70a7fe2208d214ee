/*
 * Checks how the countdown freeze, the pause and the slow motion combine into the platform's one
 * time scale. A freeze or a pause holds the scale at 0; with neither, it is the slow motion's
 * speed, or 1 when none runs. The physics step is set by separate calls, and the three layers
 * leave it alone. Sequences are written as tables: Apply turns each row into one call, and the
 * test compares both clock values after it. All of this is static state, so Time::Reset separates
 * the tests.
 */
#include "shell/GlobalTimeScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"

namespace {

using platform::Time;

enum class Op { Freeze, Thaw, Pause, Resume, Slow, EndSlow, PhysicsStep, Reset };

// One call, then the time scale and physics step the platform must show right after it.
struct Step {
    Op op;
    float value;  // the slow motion's scale, or the physics step
    float scale;
    float physicsStep;
};

// The name goes into the failure trace, next to the index of the failing step.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Only Slow and PhysicsStep read the value; the rows for the other calls put 0 there.
void Apply(const Step& s) {
    switch (s.op) {
        case Op::Freeze:
            GlobalTimeScale::SetCountdownFrozen(true);
            break;
        case Op::Thaw:
            GlobalTimeScale::SetCountdownFrozen(false);
            break;
        case Op::Pause:
            GlobalTimeScale::SetPaused(true);
            break;
        case Op::Resume:
            GlobalTimeScale::SetPaused(false);
            break;
        case Op::Slow:
            GlobalTimeScale::StartSlowMotion(s.value);
            break;
        case Op::EndSlow:
            GlobalTimeScale::EndSlowMotion();
            break;
        case Op::PhysicsStep:
            GlobalTimeScale::SetPhysicsStep(s.value);
            break;
        case Op::Reset:
            GlobalTimeScale::Reset();
            break;
    }
}

class GlobalTimeScaleTest : public ::testing::Test {
  protected:
    // A reset of the clocks also drops the held layers, which the last test checks, so nothing
    // leaks from one test to the next.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(GlobalTimeScaleTest, EachSequenceGivesTheTimeScaleAndStepOfItsLayers) {
    constexpr float kStep = 0.02f;
    // Slow motions do not stack. A 0.3 started inside a 0.1 gives 0.3, not 0.03, and the first
    // EndSlow puts the speed at 1 although a second end is still to come. That second end changes
    // nothing. A layer can also change unseen under a stronger one: when a slow motion of 0.1 ends
    // while paused, the scale stays 0, and the resume then shows 1.
    const std::vector<Sequence> sequences = {
        {"a pause opened and closed in the countdown leaves the world frozen",
         {{Op::Freeze, 0, 0.0f, kStep},
          {Op::Pause, 0, 0.0f, kStep},
          {Op::Resume, 0, 0.0f, kStep},
          {Op::Thaw, 0, 1.0f, kStep}}},
        {"a pause open at the countdown's end holds time until it closes",
         {{Op::Freeze, 0, 0.0f, kStep},
          {Op::Pause, 0, 0.0f, kStep},
          {Op::Thaw, 0, 0.0f, kStep},
          {Op::Resume, 0, 1.0f, kStep}}},
        {"a knock-out ending while paused leaves the game paused, then full speed",
         {{Op::Slow, 0.1f, 0.1f, kStep},
          {Op::PhysicsStep, 0.002f, 0.1f, 0.002f},
          {Op::Pause, 0, 0.0f, 0.002f},
          {Op::EndSlow, 0, 0.0f, 0.002f},
          {Op::PhysicsStep, kStep, 0.0f, kStep},
          {Op::Resume, 0, 1.0f, kStep}}},
        {"a parry still running when the pause closes goes on slowly",
         {{Op::Slow, 0.3f, 0.3f, kStep},
          {Op::PhysicsStep, 0.012f, 0.3f, 0.012f},
          {Op::Pause, 0, 0.0f, 0.012f},
          {Op::Resume, 0, 0.3f, 0.012f},
          {Op::EndSlow, 0, 1.0f, 0.012f},
          {Op::PhysicsStep, kStep, 1.0f, kStep}}},
        {"two parries: the first one's end restores full speed while the second waits",
         {{Op::Slow, 0.3f, 0.3f, kStep},
          {Op::Slow, 0.3f, 0.3f, kStep},
          {Op::EndSlow, 0, 1.0f, kStep},
          {Op::EndSlow, 0, 1.0f, kStep}}},
        {"a parry inside a knock-out takes over and its end restores full speed early",
         {{Op::Slow, 0.1f, 0.1f, kStep},
          {Op::Slow, 0.3f, 0.3f, kStep},
          {Op::EndSlow, 0, 1.0f, kStep},
          {Op::EndSlow, 0, 1.0f, kStep}}},
        {"the victory's slow motion under a pause",
         {{Op::Slow, 0.1f, 0.1f, kStep},
          {Op::Pause, 0, 0.0f, kStep},
          {Op::Resume, 0, 0.1f, kStep},
          {Op::EndSlow, 0, 1.0f, kStep}}},
        {"a slow motion started during the countdown shows once the world runs",
         {{Op::Freeze, 0, 0.0f, kStep}, {Op::Slow, 0.3f, 0.0f, kStep}, {Op::Thaw, 0, 0.3f, kStep}}},
        {"the scene change clears every layer and the slow motion's step",
         {{Op::Freeze, 0, 0.0f, kStep},
          {Op::Pause, 0, 0.0f, kStep},
          {Op::Slow, 0.1f, 0.0f, kStep},
          {Op::PhysicsStep, 0.002f, 0.0f, 0.002f},
          {Op::Reset, 0, 1.0f, kStep},
          {Op::Resume, 0, 1.0f, kStep},
          {Op::Thaw, 0, 1.0f, kStep}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // If a sequence goes wrong, layers may still be held at its end; this keeps them from
        // upsetting the next one.
        Time::Reset();
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& s = sequence.steps[i];
            Apply(s);
            EXPECT_FLOAT_EQ(Time::timeScale, s.scale) << "after step " << i;
            EXPECT_FLOAT_EQ(Time::fixedDeltaTime, s.physicsStep) << "after step " << i;
        }
    }
}

TEST_F(GlobalTimeScaleTest, TheLayersCanBeReadBack) {
    GlobalTimeScale::SetCountdownFrozen(true);
    GlobalTimeScale::SetPaused(true);
    GlobalTimeScale::StartSlowMotion(0.3f);
    EXPECT_TRUE(GlobalTimeScale::CountdownFrozen());
    EXPECT_TRUE(GlobalTimeScale::Paused());
    // The speed of the slow motion layer alone: the freeze and the pause do not show in it.
    EXPECT_FLOAT_EQ(GlobalTimeScale::PlaySpeed(), 0.3f);
    // Dropping the pause and the slow motion must leave the freeze in place.
    GlobalTimeScale::SetPaused(false);
    GlobalTimeScale::EndSlowMotion();
    EXPECT_FALSE(GlobalTimeScale::Paused());
    EXPECT_TRUE(GlobalTimeScale::CountdownFrozen());
    EXPECT_FLOAT_EQ(GlobalTimeScale::PlaySpeed(), 1.0f);
}

TEST_F(GlobalTimeScaleTest, AFreshStartOfTheClocksDropsWhatWasHeldBefore) {
    GlobalTimeScale::SetPaused(true);
    GlobalTimeScale::SetCountdownFrozen(true);
    GlobalTimeScale::StartSlowMotion(0.1f);
    Time::Reset();
    EXPECT_FALSE(GlobalTimeScale::Paused());
    EXPECT_FALSE(GlobalTimeScale::CountdownFrozen());
    // A leftover freeze or pause would hold the scale at 0 here.
    GlobalTimeScale::StartSlowMotion(0.3f);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.3f);
}

}  // namespace
