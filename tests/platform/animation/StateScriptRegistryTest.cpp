/*
 * Registers script classes under a name, creates them by that name and removes them again. The
 * registry is reached through static calls, so what a test registers outlives its local variables
 * and has to be unregistered by hand.
 */
#include "platform/animation/StateScriptRegistry.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

class First : public StateScript {};
class Second : public StateScript {};

TEST(StateScriptRegistryTest, CreatesByNameAndForgetsOnUnregister) {
    LogCapture log;
    EXPECT_FALSE(StateScriptRegistry::Contains("Probe"));
    EXPECT_EQ(StateScriptRegistry::Create("Probe"), nullptr);
    StateScriptRegistry::Register<First>("Probe");
    auto a = StateScriptRegistry::Create("Probe");
    auto b = StateScriptRegistry::Create("Probe");
    EXPECT_NE(dynamic_cast<First*>(a.get()), nullptr);
    EXPECT_NE(a.get(), b.get());  // one instance per request
    // A second registration under a taken name warns and wins.
    StateScriptRegistry::Register<Second>("Probe");
    EXPECT_NE(dynamic_cast<Second*>(StateScriptRegistry::Create("Probe").get()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "registered twice"));
    // Leaves the name free for whatever test runs next in this process.
    StateScriptRegistry::Unregister("Probe");
    EXPECT_FALSE(StateScriptRegistry::Contains("Probe"));
}

}  // namespace
}  // namespace platform
