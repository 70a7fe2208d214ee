/*
 * Checks that a scene whose InitialLoad component names a persistent scene is replaced by it, with
 * nothing of the old world left.
 */
#include "shell/InitialLoad.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/TestWorld.h"

namespace {

class InitialLoadTest : public platform::testing::WorldTest {};

TEST_F(InitialLoadTest, TheStartUpSceneIsReplacedByThePersistentScene) {
    platform::SceneRegistry::Register(
        "initial-persistent", [](platform::Scene&) { platform::World::Current().CreateObject("loader"); });
    platform::SceneRegistry::Register("initial-startup", [](platform::Scene&) {
        platform::World::Current().CreateObject("startup").AddComponent<InitialLoad>().persistentScene =
            "initial-persistent";
    });
    // Belongs to neither registered scene, and must still be gone at the end.
    world.CreateObject("left over from before");
    world.LoadScene("initial-startup", platform::LoadSceneMode::Single);
    // The first step brings in the start-up scene, whose component asks for the other one; the
    // second step completes that load and removes the first scene.
    Step();
    EXPECT_NE(world.FindScene("initial-startup"), nullptr);
    EXPECT_EQ(world.FindScene("initial-persistent"), nullptr) << "the load completes on a later frame";
    Step();
    EXPECT_NE(world.FindScene("initial-persistent"), nullptr);
    EXPECT_EQ(world.FindScene("initial-startup"), nullptr);
    EXPECT_EQ(world.FindByName("startup"), nullptr);
    EXPECT_EQ(world.FindByName("left over from before"), nullptr);
    EXPECT_NE(world.FindByName("loader"), nullptr);
}

}  // namespace
