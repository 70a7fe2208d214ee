#pragma once
// A world for building an enemy fighter as its scene does: the game's content registered, the
// animation files read from the assets folder, physics and animation systems; all of it put back
// after the test.

#include <cstdlib>
#include <filesystem>

#include "content/Content.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/core/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace content {

inline std::filesystem::path AnimationDir() {
    const char* env = std::getenv("QITIAN_ASSETS");
    return std::filesystem::path(env ? env : "assets") / "animation";
}

class EnemyPrefabWorld : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        RegisterContent();
        platform::ControllerLibrary::Shared().SetDirectory(AnimationDir());
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0, -180});
        world.EmplaceSystem<platform::AnimationSystem>();
    }
    void TearDown() override {
        world.DestroyEverything();  // before the channels it listens to go with the assets
        platform::ControllerLibrary::Shared().Clear();
        platform::ControllerLibrary::Shared().SetDirectory("assets/animation");
        platform::Assets::Clear();
    }
};

}  // namespace content
