#pragma once
// A headless World with a manual clock for tests: build objects from code, then Step().

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::testing {

class TestWorld {
  public:
    // Frame time of each Step(); headless runs default to 1/200 s.
    explicit TestWorld(double frameSeconds = 1.0 / 200.0);
    ~TestWorld();

    World world;
    double frameSeconds;

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds, at most `maxFrames`; answers whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    Object& Create(std::string name = "object") { return world.CreateObject(std::move(name)); }
};

// A fixture owning one TestWorld, quiet log, captured lines.
class WorldTest : public ::testing::Test {
  protected:
    LogCapture log;
    TestWorld tw;
    World& world = tw.world;
    void Step(int frames = 1) { tw.Step(frames); }
    void StepSeconds(double s) { tw.StepSeconds(s); }
};

}  // namespace platform::testing
