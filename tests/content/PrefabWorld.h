#pragma once
// A world to build the game's fighters in, as their battle scenes do: the content registered, the
// animation files read from the game's assets, physics and animation running; everything goes
// again after each test, before the channels the fighters listen to go with the assets.

#include <cstdlib>
#include <filesystem>

#include "content/Content.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/core/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace content::testing {

inline std::filesystem::path AnimationDir() {
    const char* env = std::getenv("QITIAN_ASSETS");
    return std::filesystem::path(env ? env : "assets") / "animation";
}

class PrefabWorldTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        RegisterContent();
        platform::ControllerLibrary::Shared().SetDirectory(AnimationDir());
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0, -180});
        world.EmplaceSystem<platform::AnimationSystem>();
    }
    void TearDown() override {
        world.DestroyEverything();
        platform::ControllerLibrary::Shared().Clear();
        platform::ControllerLibrary::Shared().SetDirectory("assets/animation");
        platform::Assets::Clear();
    }
};

}  // namespace content::testing
