/*
 * Builds the arena in a world with physics and rendering, then probes it with rays, tag lookups
 * and sampled pixels. Physics, renderer and camera are added before BuildArena runs, and the test
 * steps the world before it looks at anything.
 */
#include <gtest/gtest.h>

#include "content/Arena.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/CameraRig.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace {

class ArenaTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0, -180});
        platform::RenderOptions options;
        options.width = 640;
        options.height = 360;
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        // A fatal failure here makes gtest skip the test body, so the body never meets a null
        // render pointer.
        ASSERT_NE(system, nullptr) << error;
        render = &world.AddSystem(std::move(system));
        auto& rig = world.CreateObject("camera").AddComponent<platform::CameraRig>();
        rig.orthographicSize = 55;
        rig.transform().localPosition = {0, 45};
        world.BeginBuild();  // as a scene load does: wired first, woken after
        content::BuildArena(content::BurntTempleAtDusk());
        world.EndBuild();
    }
    platform::RenderSystem* render = nullptr;
};

TEST_F(ArenaTest, TheFloorIsAtZeroBetweenWallsWithTheCameraBoxAndTheOutsideBeyond) {
    Step(2);
    render->SaveScreenshot(::testing::TempDir() + "arena.png");
    for (float x : {-150.0f, 0.0f, 150.0f}) {
        // Each ray starts at height 50 and reaches down to -50, so it crosses 0 halfway.
        const auto hit = platform::Physics::Raycast({x, 50}, {0, -1}, 100.0f);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
    }
    const auto wall = platform::Physics::Raycast({0, 10}, {1, 0}, 400.0f);
    ASSERT_TRUE(wall);
    // The ray leaves the middle to the right, so the wall's inner face stands 4 units outside the
    // half width.
    EXPECT_NEAR(wall.point.x, content::kArenaHalfWidth + 4.0f, 0.01f);
    ASSERT_NE(world.FindWithTag("Bounce"), nullptr);
    EXPECT_EQ(world.FindAllWithTag("Outside").size(), 2u);
    // The painted backdrop fills the frame: no pixel is left at the clear colour.
    int clear = 0;
    // Every ninth pixel both ways makes 40 rows of 72, or 2880 samples.
    for (int y = 0; y < 360; y += 9)
        for (int x = 0; x < 640; x += 9)
            clear += render->ReadPixel(x, y) == platform::Rgba8{0x15, 0x16, 0x1A, 255};
    EXPECT_EQ(clear, 0);
}

}  // namespace
