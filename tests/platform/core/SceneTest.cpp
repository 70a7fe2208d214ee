/*
 * Loads and unloads two small registered scenes and compares the order of events with a journal.
 * Each scene builds one object whose marker component writes its creation and destruction into the
 * journal, and completion callbacks write into the same list, so one comparison covers both.
 * Loading and unloading only take effect in a later step, so the tests step the world before they
 * look.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// Points at the running test's events and is null between tests, when markers note nothing.
std::vector<std::string>* sceneJournal = nullptr;

class Marker : public Component {
  public:
    std::string label;

  protected:
    // The label is assigned only after AddComponent returns, so an OnCreate run inside that call
    // would note ":Create" without the scene's name.
    void OnCreate() override { Note("Create"); }
    void OnDestroy() override { Note("Destroy"); }
    void Note(const char* what) {
        if (sceneJournal != nullptr) sceneJournal->push_back(label + ":" + what);
    }
};

void RegisterScenes() {
    for (const char* name : {"scene-a", "scene-b"}) {
        // The lambda copies only the pointer, which stays valid because the names are string
        // literals.
        SceneRegistry::Register(name, [name](Scene&) {
            Object& o = World::Current().CreateObject(std::string(name) + "-root");
            auto& m = o.AddComponent<Marker>();
            m.label = name;  // set after AddComponent: OnCreate must still see it
        });
    }
}

class SceneTest : public testing::WorldTest {
  protected:
    std::vector<std::string> events;
    void SetUp() override {
        sceneJournal = &events;
        RegisterScenes();
    }
    void TearDown() override {
        // Markers write to the journal as they are destroyed, so the world is emptied while events
        // is still alive and before the pointer is cleared.
        world.DestroyEverything();
        sceneJournal = nullptr;
    }
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameAfterTheSceneWoke) {
    const auto frame = Time::frameCount;
    auto op = world.LoadScene("scene-a", LoadSceneMode::Additive);
    op->OnCompleted([&](SceneOperation& o) {
        events.push_back("completed");
        EXPECT_TRUE(o.succeeded());
        EXPECT_GT(Time::frameCount, frame);
    });
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"scene-a:Create", "completed"}));
    ASSERT_NE(world.FindScene("scene-a"), nullptr);
    EXPECT_EQ(world.FindByName("scene-a-root")->scene(), world.FindScene("scene-a"));
}

TEST_F(SceneTest, UnloadDestroysOnlyThatSceneAndCompletesLater) {
    world.LoadScene("scene-a", LoadSceneMode::Additive);
    world.LoadScene("scene-b", LoadSceneMode::Additive);
    Step();
    events.clear();
    bool done = false;
    world.UnloadScene("scene-a")->OnCompleted([&](SceneOperation&) {
        events.push_back("unloaded");
        done = true;
    });
    EXPECT_FALSE(done);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"scene-a:Destroy", "unloaded"}));
    EXPECT_EQ(world.FindScene("scene-a"), nullptr);
    EXPECT_NE(world.FindScene("scene-b"), nullptr);
}

TEST_F(SceneTest, SingleLoadClosesEverySceneButThePersistentOne) {
    world.LoadScene("scene-a", LoadSceneMode::Additive);
    Step();
    world.CreateObject("kept").MarkPersistent();
    events.clear();
    world.LoadScene("scene-b", LoadSceneMode::Single);
    Step();
    // The old scene is torn down before the new one wakes.
    EXPECT_EQ(events, (std::vector<std::string>{"scene-a:Destroy", "scene-b:Create"}));
    EXPECT_EQ(&world.activeScene(), world.FindScene("scene-b"));
    EXPECT_NE(world.FindByName("kept"), nullptr);
    // The two are scene-b and the persistent scene that holds "kept".
    EXPECT_EQ(world.LoadedScenes().size(), 2u);
}

TEST_F(SceneTest, ReloadingTheLoadedSceneRestartsIt) {
    world.LoadScene("scene-a", LoadSceneMode::Additive);
    Step();
    events.clear();
    world.UnloadScene("scene-a")->OnCompleted(
        [&](SceneOperation&) { world.LoadScene("scene-a", LoadSceneMode::Additive); });
    // The unload completes in the first step and its callback requests the load, which needs the
    // second step.
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"scene-a:Destroy", "scene-a:Create"}));
}

TEST_F(SceneTest, UnknownSceneFailsWithAnError) {
    auto op = world.LoadScene("no-such-scene", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-scene"));
}

}  // namespace
}  // namespace platform
