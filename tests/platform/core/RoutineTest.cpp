/*
 * Starts small coroutines on a component, steps a test world by frames or seconds, and checks how
 * far each one has run. The coroutines report through pointers to locals of the test, such as a
 * counter or a trace, so none may resume once those locals are gone. The start runs the body up to
 * its first wait before returning, which is why many expected counts are one higher than the
 * number of steps.
 */
#include <gtest/gtest.h>

#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

class Host : public Component {};

class RoutineTest : public testing::WorldTest {
  protected:
    // Members initialise in declaration order, so obj must stay above host, which is added to it.
    Object& obj = world.CreateObject("host");
    Host& host = obj.AddComponent<Host>();
};

Routine Sleep(bool scaled, float seconds, double* doneAt) {
    if (scaled) {
        co_await WaitSeconds(seconds);
    } else {
        co_await WaitRealSeconds(seconds);
    }
    *doneAt = Time::unscaledTime;
}

TEST_F(RoutineTest, ScaledWaitsStretchWithTheTimeScaleAndRealWaitsDoNot) {
    struct Case {
        float timeScale;
        bool scaled;
        double expectedRealSeconds;  // -1: never within the run
    };
    // A scaled second at scale 0.1 lasts 1.0 / 0.1 = 10 real seconds, still inside the 12 stepped
    // below. At scale 0 scaled time stands still, so that wait never ends.
    const Case cases[] = {
        {1.0f, true, 1.0},  {0.1f, true, 10.0}, {0.0f, true, -1.0},
        {1.0f, false, 1.0}, {0.1f, false, 1.0}, {0.0f, false, 1.0},
    };
    for (const Case& c : cases) {
        Time::timeScale = c.timeScale;
        const double start = Time::unscaledTime;
        double doneAt = -1.0;
        host.StartRoutine(Sleep(c.scaled, 1.0f, &doneAt));
        tw.StepSeconds(12.0);
        SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << (c.scaled ? " scaled" : " real"));
        if (c.expectedRealSeconds < 0) {
            EXPECT_LT(doneAt, 0.0);
        } else {
            ASSERT_GE(doneAt, 0.0);
            EXPECT_NEAR(doneAt - start, c.expectedRealSeconds, 0.011);
        }
        // The scaled wait at scale 0 is still pending here and points at this round's doneAt. Left
        // alive, it would resume when the next round sets the scale to 1 and write through a dead
        // pointer.
        host.StopAllRoutines();
    }
}

Routine Counter(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWaitThenOncePerFrame) {
    int count = 0;
    RoutineHandle h = host.StartRoutine(Counter(&count));
    EXPECT_EQ(count, 1);
    Step(3);
    EXPECT_EQ(count, 4);
    host.StopRoutine(h);
    EXPECT_FALSE(h);
    Step(3);
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesButDisablingDoesNot) {
    int count = 0;
    host.StartRoutine(Counter(&count));
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(count, 2) << "a disabled component's routines go on";
    obj.SetActive(false);
    Step();
    EXPECT_EQ(count, 2);
    obj.SetActive(true);
    Step();
    EXPECT_EQ(count, 2) << "reactivation does not revive them";
    EXPECT_EQ(world.routines().count(), 0u);

    // The object is active again, so this start takes count from 2 to 3 at once; the destruction
    // then ends the routine before a step can add more.
    host.StartRoutine(Counter(&count));
    obj.Destroy();
    Step(2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(world.routines().count(), 0u);
}

Routine Inner(std::vector<int>* trace) {
    trace->push_back(1);
    co_await NextFrame();
    trace->push_back(2);
}

Routine Outer(std::vector<int>* trace) {
    trace->push_back(0);
    co_await Inner(trace);
    trace->push_back(3);
    // The trace has four entries when this wait begins, so the routine stays here until the test
    // pushes a fifth.
    co_await WaitUntil([trace] { return trace->size() >= 5; });
    trace->push_back(9);
}

TEST_F(RoutineTest, NestedRoutinesAndConditions) {
    std::vector<int> trace;
    host.StartRoutine(Outer(&trace));
    EXPECT_EQ(trace, (std::vector<int>{0, 1}));
    Step();
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));
    Step(3);
    EXPECT_EQ(trace.size(), 4u);
    trace.push_back(4);
    Step();
    EXPECT_EQ(trace.back(), 9);
}

Routine StopSelf(Host* h, int* after) {
    co_await NextFrame();
    h->StopAllRoutines();
    ++*after;  // runs to the next wait, then ends
    co_await NextFrame();
    ++*after;
}

TEST_F(RoutineTest, ManyRoutinesRunIndependentlyAndMayStopThemselves) {
    int a = 0, b = 0, after = 0;
    host.StartRoutine(Counter(&a));
    host.StartRoutine(Counter(&b));
    Step(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    Object& other = world.CreateObject("other");
    Host& h2 = other.AddComponent<Host>();
    h2.StartRoutine(StopSelf(&h2, &after));
    Step(3);
    // The stop reaches only routines of its own component: the counters on the first host go on
    // from 3 to 6.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(a, 6);
}

Routine PhysicsCounter(int* ticks) {
    for (;;) {
        co_await NextPhysicsStep();
        ++*ticks;
    }
}

TEST_F(RoutineTest, PhysicsWaitsFollowTicks) {
    int ticks = 0;
    host.StartRoutine(PhysicsCounter(&ticks));
    tw.StepSeconds(1.0);
    EXPECT_EQ(ticks, 50);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    obj.SetActive(false);
    int count = 0;
    EXPECT_FALSE(host.StartRoutine(Counter(&count)));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "routine not started"));
}

}  // namespace
}  // namespace platform
