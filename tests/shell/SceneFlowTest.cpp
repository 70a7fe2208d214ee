// The whole road: start-up scene → persistent scene (loader, fade canvas) → menu → a boss scene
// through a Teleport → paused → back to the menu, with the screen fades seen on the fade image.
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/Channels.h"
#include "shell/FadeCanvas.h"
#include "shell/InitialLoad.h"
#include "shell/SceneLoader.h"
#include "shell/Teleport.h"
#include "support/TestWorld.h"

namespace {

using platform::Assets;
using platform::Time;
using platform::World;

// The test relies on the same name giving the same object: SetUp fills the descriptor in, and the
// builders and pointer comparisons look it up again later.
GameSceneEvent& Scene(const char* name) {
    return Assets::Get<GameSceneEvent>(name);
}

// Both content scenes build one of these, so the test can travel on from whichever is loaded. It
// raises its requests on the channel that the loader listens to.
Teleport& MakeTeleport() {
    Teleport& t = World::Current().CreateObject("Teleport").AddComponent<Teleport>();
    t.sceneLoadEvent = &channels::loadRequest.Get();
    t.BossGuangZhiScene = &Scene("flow-guangzhi");
    t.menuScene = &Scene("flow-menu");
    return t;
}

// Registers four small scenes that hand over to each other: start-up names the persistent scene,
// whose loader brings in the menu, and the menu and boss scenes each hold a Teleport.
class SceneFlowTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        // The scene type decides whether newGame is raised after a load: the newGames count rises
        // for the Location and not for the Menu.
        Scene("flow-menu").sceneType = SceneType::Menu;
        Scene("flow-menu").sceneReference = "flow-menu";
        Scene("flow-guangzhi").sceneType = SceneType::Location;
        Scene("flow-guangzhi").sceneReference = "flow-guangzhi";
        platform::SceneRegistry::Register("flow-startup", [](platform::Scene&) {
            World::Current().CreateObject("InitialLoad").AddComponent<InitialLoad>().persistentScene =
                "flow-persistent";
        });
        platform::SceneRegistry::Register("flow-persistent", [](platform::Scene&) {
            World& w = World::Current();
            platform::Object& fade = w.CreateObject("FadeCanvas");
            auto& image = fade.CreateChild("fadeImage").AddComponent<platform::Image>();
            // Starts fully transparent, so alpha 0 means a clear screen and alpha 1 a black one.
            image.color = platform::Color(0.0f, 0.0f, 0.0f, 0.0f);
            auto& canvas = fade.AddComponent<FadeCanvas>();
            canvas.fadeImage = &image;
            // Canvas and loader share this channel: the loader raises fades on it and the canvas
            // applies them to the image.
            canvas.fadeEvent = &channels::fade.Get();
            auto& loader = w.CreateObject("SceneLoader").AddComponent<SceneLoader>();
            loader.mainmenuScene = &Scene("flow-menu");
            loader.fadeDuration = 0.5f;
            loader.afterLoadedEvent = &channels::afterLoaded.Get();
            loader.newGameEvent = &channels::newGame.Get();
            loader.fadeEvent = &channels::fade.Get();
            loader.loadEvent = &channels::loadRequest.Get();
        });
        platform::SceneRegistry::Register("flow-menu", [](platform::Scene&) { MakeTeleport(); });
        platform::SceneRegistry::Register("flow-guangzhi", [](platform::Scene&) { MakeTeleport(); });
        channels::newGame.Get().OnEventRaised.AddListener(&newGames, &Count);
    }
    static void Count(int* n) { ++*n; }

    // Look this up again after every scene change, since the Teleport goes away with the scene
    // that built it. Null if no Teleport exists.
    Teleport* CurrentTeleport() {
        platform::Object* o = world.FindByName("Teleport");
        return o != nullptr ? o->GetComponent<Teleport>() : nullptr;
    }
    // Works only once the persistent scene is loaded, as the lookup is not checked for null.
    SceneLoader& Loader() { return *world.FindByName("SceneLoader")->GetComponent<SceneLoader>(); }
    float FadeAlpha() { return world.FindByName("fadeImage")->GetComponent<platform::Image>()->color.a; }
    // Two seconds cover the 0.5 s wait, the unload and load, and the 0.5 s fade back.
    void Settle() { StepSeconds(2.0); }

    int newGames = 0;
};

TEST_F(SceneFlowTest, FromStartUpToABattleAndBackWithTheScreenClearAtEachStop) {
    world.LoadScene("flow-startup", platform::LoadSceneMode::Single);
    Settle();
    ASSERT_NE(world.FindScene("flow-menu"), nullptr);
    EXPECT_EQ(world.FindScene("flow-startup"), nullptr);
    EXPECT_EQ(Loader().currentLoadScene, &Scene("flow-menu"));
    EXPECT_EQ(newGames, 0);

    CurrentTeleport()->GoToBossScene(3);
    // Steps exactly one fadeDuration; the 0.95 threshold leaves room for a fade that is a frame
    // short of full black.
    StepSeconds(0.5);
    EXPECT_GT(FadeAlpha(), 0.95f) << "black before the menu goes";
    Settle();
    ASSERT_NE(world.FindScene("flow-guangzhi"), nullptr);
    EXPECT_EQ(world.FindScene("flow-menu"), nullptr);
    EXPECT_EQ(newGames, 1);
    EXPECT_NEAR(FadeAlpha(), 0.0f, 1e-4);

    // Scaled time now stands still, so the wait and both fades can finish only if they run on real
    // time.
    Time::timeScale = 0.0f;  // the pause panel is open
    CurrentTeleport()->GoToMenu();
    Settle();
    ASSERT_NE(world.FindScene("flow-menu"), nullptr);
    EXPECT_EQ(world.FindScene("flow-guangzhi"), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_NEAR(FadeAlpha(), 0.0f, 1e-4) << "the screen is not left dark after leaving a paused battle";
    // Still 1 from the boss scene, because returning to a menu starts no game.
    EXPECT_EQ(newGames, 1);
}

}  // namespace
