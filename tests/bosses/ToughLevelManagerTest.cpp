/*
 * Checks that one manager at a time holds the static slot. The first takes it and moves to the
 * persistent scene, a second has its own object destroyed and leaves the slot alone, and
 * destroying the holder empties the slot for a later one.
 */
#include "bosses/ToughLevelManager.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/TestWorld.h"

namespace {

class ToughLevelManagerTest : public platform::testing::WorldTest {};

TEST_F(ToughLevelManagerTest, TheFirstSurvivesSceneChangesAndLaterOnesGo) {
    platform::Object& first = world.CreateObject("manager");
    auto& manager = first.AddComponent<ToughLevelManager>();
    EXPECT_EQ(ToughLevelManager::toughLevelManager.Get(), &manager);
    EXPECT_EQ(first.scene(), &world.persistentScene());

    platform::Object& second = world.CreateObject("manager2");
    second.AddComponent<ToughLevelManager>();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(ToughLevelManager::toughLevelManager.Get(), &manager);

    first.Destroy();
    // The slot is read once this step has let the destruction finish.
    Step();
    EXPECT_EQ(ToughLevelManager::toughLevelManager.Get(), nullptr);
    platform::Object& third = world.CreateObject("manager3");
    auto& next = third.AddComponent<ToughLevelManager>();
    EXPECT_EQ(ToughLevelManager::toughLevelManager.Get(), &next);
}

}  // namespace
