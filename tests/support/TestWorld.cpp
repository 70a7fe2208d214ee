/*
 * Runs a World frame by frame and clears the static clock and assets around it, so no test
 * inherits another's time.
 */
#include "support/TestWorld.h"

#include "platform/core/Assets.h"
#include "platform/core/Time.h"

namespace platform::testing {

TestWorld::TestWorld(double frame) : frameSeconds(frame) {
    Time::Reset();
    Log::SetQuiet(true);
}

TestWorld::~TestWorld() {
    // Components leave their channels as they go, so the channels must outlive them.
    world.DestroyEverything();
    Assets::Clear();
    Time::Reset();
    Log::SetQuiet(false);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world.Step(frameSeconds);
}

void TestWorld::StepSeconds(double seconds) {
    // The 1e-9 slack absorbs rounding in the summed clock: 0.5 s at 1/200 s stays 100 frames, not
    // 101.
    const double end = Time::unscaledTime + seconds - 1e-9;
    while (Time::unscaledTime < end)
        world.Step(frameSeconds);
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.Step(frameSeconds);
    }
    // Asked once more, since the last step may have met it.
    return condition();
}

}  // namespace platform::testing
