/*
 * Pins down the arithmetic that turns playing time into clip seconds, exit points, open windows,
 * events and key values. Time is counted in passes of the clip, so 1.25 is a quarter into the
 * second pass. The window and event-order tests use clips of 1 second, where seconds and passes
 * read the same.
 */
#include "platform/animation/ClipSampling.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

AnimationClip Clip(float length, bool loop) {
    AnimationClip clip;
    clip.name = "c";
    clip.length = length;
    clip.loop = loop;
    return clip;
}

TEST(ClipSamplingTest, ClipSecondsWrapOrHold) {
    // A quarter of 2 seconds is 0.5 when looping, while the clip that does not loop stays at its
    // end, 2.0.
    EXPECT_DOUBLE_EQ(ClipSeconds(Clip(2.0f, true), 1.25), 0.5);
    EXPECT_DOUBLE_EQ(ClipSeconds(Clip(2.0f, false), 1.25), 2.0);
    EXPECT_DOUBLE_EQ(ClipSeconds(Clip(2.0f, false), 0.25), 0.5);
}

TEST(ClipSamplingTest, ExitTimeTable) {
    struct Case {
        double previous, current;
        float exitTime;
        bool loop;
        bool reached;
        double point;
    };
    const Case cases[] = {
        {0.5, 0.8, 0.9f, false, false, 0.0},  // not yet
        {0.8, 1.1, 0.9f, false, true, 0.9},   // crossed: exits at the exit time
        {0.95, 1.2, 0.9f, false, true, 1.2},  // already past (conditions came late)
        {1.8, 1.95, 0.9f, true, true, 1.9},   // a looping state's second pass
        {1.0, 1.05, 0.9f, true, false, 0.0},  // the new pass has not reached it
        {0.8, 2.2, 1.5f, true, true, 1.5},    // above 1: once, unwrapped
    };
    for (const Case& c : cases) {
        // Only rows that are reached compare the point, so -1 is never taken for an answer. The
        // comparison needs a tolerance because 0.9f widened to double is not exactly 0.9.
        double point = -1.0;
        EXPECT_EQ(ExitTimeReached(c.previous, c.current, c.exitTime, c.loop, point), c.reached)
            << c.previous << "→" << c.current;
        if (c.reached) {
            EXPECT_NEAR(point, c.point, 1e-6);
        }
    }
}

TEST(ClipSamplingTest, WindowTouchedTable) {
    AnimationClip once = Clip(1.0f, false);
    AnimationClip loop = Clip(1.0f, true);
    // Exactly representable bounds, so that the edges are tested and not rounding.
    ActivationTrack track{0, {{0.25f, 0.5f}}};
    ActivationTrack instant{0, {{0.75f, 0.75f}}};
    struct Case {
        const AnimationClip* clip;
        const ActivationTrack* track;
        double from, to;
        bool touched;
    };
    // A window holds its start but not its end: 0.25 is touched and 0.5 is not. On the looping
    // clip, 0.875 to 1.125 passes the seam yet misses the window at 1.25 to 1.5, while 0.625 to
    // 1.25 just reaches it. The window with no length counts only when a step runs across it, not
    // when time stands on 0.75.
    const Case cases[] = {
        {&once, &track, 0.125, 0.125, false},  {&once, &track, 0.25, 0.25, true},
        {&once, &track, 0.5, 0.5, false},      {&once, &track, 0.0, 0.625, true},
        {&once, &track, 0.5, 0.875, false},    {&loop, &track, 1.125, 1.375, true},
        {&loop, &track, 0.875, 1.125, false},  {&loop, &track, 0.625, 1.25, true},
        {&once, &instant, 0.625, 0.875, true}, {&once, &instant, 0.75, 0.75, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowTouched(*c.track, *c.clip, c.from, c.to), c.touched) << c.from << "→" << c.to;
    }
}

TEST(ClipSamplingTest, EventsOfEveryPassInOrder) {
    AnimationClip clip = Clip(1.0f, true);
    clip.events = {{0.0f, 0, 0, 0.0f, ""}, {0.5f, 1, 0, 0.0f, ""}};
    std::vector<int> names;
    // Events fall at 0.5, 1.0, 1.5, 2.0 and 2.5, which gives 1, 0, 1, 0, 1.
    ForEachEventInRange(clip, 0.2, 2.6, false, [&](const ClipEvent& e, double) {
        names.push_back(e.name);
        return true;
    });
    EXPECT_EQ(names, (std::vector<int>{1, 0, 1, 0, 1}));
    names.clear();
    // An empty range still yields the event at its start when the flag is true, so a clip that has
    // just begun does not lose its event at 0.
    ForEachEventInRange(clip, 0.0, 0.0, true, [&](const ClipEvent& e, double) {
        names.push_back(e.name);
        return true;
    });
    EXPECT_EQ(names, std::vector<int>{0});
}

TEST(ClipSamplingTest, AHugeStepMeetsAtMostTheCappedNumberOfPasses) {
    AnimationClip clip = Clip(0.1f, true);
    clip.events = {{0.05f, 0, 0, 0.0f, ""}};
    int count = 0;
    ForEachEventInRange(clip, 0.0, 10000.0, false, [&](const ClipEvent&, double) {
        ++count;
        return true;
    });
    // Each pass holds one event, so the count stands for the passes walked; one above the cap is
    // tolerated.
    EXPECT_GE(count, kMaxLoopsPerStep);
    EXPECT_LE(count, kMaxLoopsPerStep + 1);
}

TEST(ClipSamplingTest, KeysInterpolateAndHoldOutside) {
    std::vector<Vec2Key> keys = {{0.0f, {0, 0}}, {1.0f, {10, 20}}};
    EXPECT_FLOAT_EQ(SampleKeys(keys, 0.25).x, 2.5f);
    EXPECT_FLOAT_EQ(SampleKeys(keys, 2.0).y, 20.0f);
    std::vector<ColorKey> colours = {{0.5f, Color(1, 0, 0, 1)}, {1.0f, Color(0, 0, 1, 0)}};
    // Before the first key its value holds. 0.75 is halfway from 0.5 to 1, so an alpha going from
    // 1 to 0 gives 0.5.
    EXPECT_FLOAT_EQ(SampleKeys(colours, 0.0).r, 1.0f);
    EXPECT_FLOAT_EQ(SampleKeys(colours, 0.75).a, 0.5f);
}

}  // namespace
}  // namespace platform
