/*
 * Pins down the order in which SceneLoader serves a request: fade to black, wait, restore the time
 * scale, unload, load, fade back, and then the events for a location. FlowLog receives the channel
 * events and SceneProbe reports the scenes' creation and end, all into one list of strings, so a
 * test can compare a whole sequence at once. Tests set up a loader first, raise a request on the
 * channel, and step the world until the loader is idle again.
 */
#include "shell/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using platform::Time;

// Also appears as text in the expected lines, where std::to_string writes it as 0.500000; change
// both together.
constexpr float kFade = 0.5f;

// Everything the flow tells the outside world, in order, one line each.
struct FlowLog {
    std::vector<std::string> lines;
    // The two load handlers read isLoading through this pointer, so MakeLoader must set it before
    // a request is raised.
    SceneLoader* loader = nullptr;

    // Six decimals come from std::to_string: alpha 1 over 0.5 s with fadeIn set gives "fadeIn
    // 1.000000 0.500000".
    static void OnFade(FlowLog* self, platform::Color c, float duration, bool fadeIn) {
        self->lines.push_back(std::string(fadeIn ? "fadeIn " : "fadeOut ") + std::to_string(c.a) + " " +
                              std::to_string(duration));
    }
    // The suffix appears if the loader is still busy, so a plain "afterLoaded" in an expected list
    // also proves that isLoading was already false.
    static void OnAfterLoaded(FlowLog* self) {
        self->lines.push_back(std::string("afterLoaded") + (self->loader->isLoading ? " loading" : ""));
    }
    static void OnNewGame(FlowLog* self) {
        self->lines.push_back(std::string("newGame") + (self->loader->isLoading ? " loading" : ""));
    }
};

// The log of the running test; none while the fixture is torn down.
FlowLog* gLog = nullptr;

// Sits in each content scene and reports its creation and its end, with the time scale at the end.
class SceneProbe : public platform::Component {
  public:
    std::string label;

  protected:
    void OnCreate() override {
        if (gLog != nullptr) gLog->lines.push_back("create " + label);
    }
    void OnDestroy() override {
        // Recording the time scale here shows whether the loader restored it before the unload or
        // only afterwards.
        if (gLog != nullptr)
            gLog->lines.push_back("destroy " + label + " timeScale " + std::to_string(Time::timeScale));
    }
};

void BuildProbeScene(const char* label) {
    platform::Object& o = platform::World::Current().CreateObject(std::string("probe ") + label);
    auto& probe = o.AddComponent<SceneProbe>();
    // The label is set after AddComponent returns, so "create menu" depends on OnCreate running
    // only once the scene has been built.
    probe.label = label;
}

// Holds three scene descriptors, one menu and two locations, and a log that hears the outgoing
// channels before any loader exists.
class SceneLoaderTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        gLog = &flow;
        platform::SceneRegistry::Register("loader-menu", [](platform::Scene&) { BuildProbeScene("menu"); });
        platform::SceneRegistry::Register("loader-battle",
                                          [](platform::Scene&) { BuildProbeScene("battle"); });
        platform::SceneRegistry::Register("loader-guide", [](platform::Scene&) { BuildProbeScene("guide"); });
        menu.sceneType = SceneType::Menu;
        menu.sceneReference = "loader-menu";
        battle.sceneType = SceneType::Location;
        battle.sceneReference = "loader-battle";
        guide.sceneType = SceneType::Location;
        guide.sceneReference = "loader-guide";

        channels::fade.Get().OnEventRaised.AddListener(&flow, &FlowLog::OnFade);
        channels::afterLoaded.Get().OnEventRaised.AddListener(&flow, &FlowLog::OnAfterLoaded);
        channels::newGame.Get().OnEventRaised.AddListener(&flow, &FlowLog::OnNewGame);
    }
    // Probes destroyed after this must not write to flow, which is a member of this fixture and
    // dies before the base class does.
    void TearDown() override { gLog = nullptr; }

    // The loader as the persistent scene holds it, with the menu as its start scene (or none).
    SceneLoader& MakeLoader(GameSceneEvent* start) {
        platform::Object& o = world.CreateObject("SceneLoader");
        // The build bracket lets every field be wired before the loader starts work, since its
        // start-up already needs mainmenuScene.
        world.BeginBuild();
        loader = &o.AddComponent<SceneLoader>();
        loader->mainmenuScene = start;
        loader->fadeDuration = kFade;
        loader->afterLoadedEvent = &channels::afterLoaded.Get();
        loader->newGameEvent = &channels::newGame.Get();
        loader->fadeEvent = &channels::fade.Get();
        loader->loadEvent = &channels::loadRequest.Get();
        world.EndBuild();
        flow.loader = loader;
        return *loader;
    }
    // The loader at rest with the menu loaded, and the log emptied.
    void StartInMenu() {
        MakeLoader(&menu);
        Step();
        // The Step above is needed because a load completes on a later frame. A failed ASSERT
        // leaves only this helper, not the calling test.
        ASSERT_NE(world.FindScene("loader-menu"), nullptr);
        flow.lines.clear();
    }
    // Goes through the channel, as a Teleport would, so the loader's subscription is tested along
    // with its handling.
    void Request(GameSceneEvent* scene, bool fade) {
        channels::loadRequest.Get().RaiseLoadRequestEvent(scene, fade);
    }
    bool Idle() const { return !loader->isLoading; }
    // Steps until the request is served.
    void Finish() {
        ASSERT_TRUE(tw.StepUntil([this] { return Idle(); }, 2000));
    }

    FlowLog flow;
    GameSceneEvent menu, battle, guide;
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, TheMenuIsAddedAtStartWithoutFadeBlockOrChannels) {
    MakeLoader(&menu);
    EXPECT_EQ(loader->currentLoadScene, &menu);
    EXPECT_FALSE(loader->isLoading);
    EXPECT_EQ(world.FindScene("loader-menu"), nullptr) << "a load completes on a later frame";
    Step();
    EXPECT_NE(world.FindScene("loader-menu"), nullptr);
    // A single line proves that the first load raises no fade, afterLoaded or newGame.
    EXPECT_EQ(flow.lines, std::vector<std::string>{"create menu"});
}

TEST_F(SceneLoaderTest, ABossSceneFadesWaitsUnloadsLoadsFadesBackThenStartsTheGame) {
    StartInMenu();
    // Half speed makes the reset visible: without it the menu's last line would read timeScale
    // 0.500000.
    Time::timeScale = 0.5f;
    Request(&battle, true);
    EXPECT_TRUE(loader->isLoading);
    // The fade is raised inside the request call itself, before any frame has been stepped.
    EXPECT_EQ(flow.lines, (std::vector<std::string>{"fadeIn 1.000000 0.500000"}));

    // The menu stays for the whole wait of fadeDuration real seconds.
    StepSeconds(kFade - 0.01);
    EXPECT_NE(world.FindScene("loader-menu"), nullptr);
    Finish();
    EXPECT_EQ(flow.lines, (std::vector<std::string>{"fadeIn 1.000000 0.500000",
                                                    "destroy menu timeScale 1.000000", "create battle",
                                                    "fadeOut 0.000000 0.500000", "afterLoaded", "newGame"}));
    EXPECT_EQ(loader->currentLoadScene, &battle);
    EXPECT_EQ(world.FindScene("loader-menu"), nullptr);
    EXPECT_NE(world.FindScene("loader-battle"), nullptr);
}

TEST_F(SceneLoaderTest, TheCurrentSceneChangesOnlyWhenTheLoadCompletes) {
    StartInMenu();
    Request(&battle, true);
    // Stops in the gap where the old scene is gone and the new one is not yet current; sceneToLoad
    // alone names the target there.
    ASSERT_TRUE(tw.StepUntil([this] { return world.FindScene("loader-menu") == nullptr; }));
    EXPECT_EQ(loader->currentLoadScene, &menu);
    EXPECT_EQ(loader->sceneToLoad, &battle);
    Finish();
    EXPECT_EQ(loader->currentLoadScene, &battle);
}

TEST_F(SceneLoaderTest, OfTwoRequestsInOneFrameOnlyTheFirstIsServed) {
    StartInMenu();
    Request(&battle, true);
    // The first request set isLoading during its own call, so this one is already turned away in
    // the same frame.
    Request(&guide, false);
    Finish();
    // Extra time after the first load, so that a second request that had been queued rather than
    // dropped would show up.
    StepSeconds(2.0);
    EXPECT_EQ(loader->currentLoadScene, &battle);
    EXPECT_EQ(world.FindScene("loader-guide"), nullptr);
    EXPECT_EQ(std::count(flow.lines.begin(), flow.lines.end(), "create guide"), 0);
    EXPECT_EQ(std::count(flow.lines.begin(), flow.lines.end(), "fadeIn 1.000000 0.500000"), 1);
}

TEST_F(SceneLoaderTest, ARequestDuringTheWaitOrTheLoadIsDropped) {
    StartInMenu();
    // Asks for no fade while the dropped requests do, so a fade line in the log would betray one
    // of them being served.
    Request(&battle, false);
    StepSeconds(0.2);
    Request(&guide, true);  // during the wait
    ASSERT_TRUE(tw.StepUntil([this] { return world.FindScene("loader-menu") == nullptr; }));
    Request(&guide, true);  // between the unload and the load
    Finish();
    EXPECT_EQ(loader->currentLoadScene, &battle);
    EXPECT_EQ(flow.lines, (std::vector<std::string>{"destroy menu timeScale 1.000000", "create battle",
                                                    "afterLoaded", "newGame"}));
}

TEST_F(SceneLoaderTest, WithoutAFadeTheWaitBeforeUnloadingStillHappens) {
    StartInMenu();
    Request(&battle, false);
    StepSeconds(kFade - 0.01);
    EXPECT_NE(world.FindScene("loader-menu"), nullptr);
    Finish();
    const double servedAt = Time::unscaledTime;
    EXPECT_GE(servedAt, kFade);
    // rfind with position 0 matches only at the start of the line, so this rules out both fadeIn
    // and fadeOut.
    for (const std::string& line : flow.lines)
        EXPECT_EQ(line.rfind("fade", 0), std::string::npos) << line;
}

TEST_F(SceneLoaderTest, LeavingAPausedBattleWaitsInRealTimeAndRestoresTheTimeScaleBeforeTheUnload) {
    MakeLoader(&battle);
    Step();
    flow.lines.clear();
    // At scale 0 a wait in scaled time would never end, and Finish would fail.
    Time::timeScale = 0.0f;  // the pause panel is open
    Request(&menu, true);
    StepSeconds(kFade + 0.1);
    Finish();
    EXPECT_EQ(flow.lines,
              (std::vector<std::string>{"fadeIn 1.000000 0.500000", "destroy battle timeScale 1.000000",
                                        "create menu", "fadeOut 0.000000 0.500000"}));
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

// Runs the requests one after another on the same loader, so they leave the menu, the menu again,
// and then the battle.
TEST_F(SceneLoaderTest, MenusRaiseNeitherAfterLoadedNorNewGameAndLocationsRaiseBothOnceIdle) {
    struct Case {
        GameSceneEvent* scene;
        std::vector<std::string> tail;  // the lines after the new scene's creation
    };
    const Case cases[] = {
        {&menu, {"fadeOut 0.000000 0.500000"}},
        {&battle, {"fadeOut 0.000000 0.500000", "afterLoaded", "newGame"}},
        {&guide, {"fadeOut 0.000000 0.500000", "afterLoaded", "newGame"}},
    };
    StartInMenu();
    for (const Case& c : cases) {
        flow.lines.clear();
        Request(c.scene, true);
        Finish();
        // Guards the subtraction below, which would step before the beginning of a log shorter
        // than the tail.
        ASSERT_GE(flow.lines.size(), c.tail.size());
        // Only the end is compared, because the earlier lines name the scene being left and that
        // differs from case to case.
        const std::vector<std::string> tail(flow.lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()),
                                            flow.lines.end());
        EXPECT_EQ(tail, c.tail) << c.scene->sceneReference;
    }
}

TEST_F(SceneLoaderTest, RequestingTheLoadedSceneRestartsIt) {
    MakeLoader(&battle);
    Step();
    flow.lines.clear();
    // Asking for the current descriptor gets no shortcut: the scene is unloaded and built anew.
    Request(&battle, true);
    Finish();
    EXPECT_EQ(flow.lines, (std::vector<std::string>{"fadeIn 1.000000 0.500000",
                                                    "destroy battle timeScale 1.000000", "create battle",
                                                    "fadeOut 0.000000 0.500000", "afterLoaded", "newGame"}));
    EXPECT_NE(world.FindScene("loader-battle"), nullptr);
    EXPECT_EQ(world.LoadedScenes().size(), 3u);  // platform persistent, test scene, the battle
}

// With nothing to hide or unload, both the fadeIn and the wait are skipped and one Step serves the
// request; the closing fadeOut is still raised.
TEST_F(SceneLoaderTest, WithNoCurrentSceneARequestLoadsStraightAway) {
    MakeLoader(nullptr);
    Step();
    EXPECT_EQ(loader->currentLoadScene, nullptr);
    Request(&battle, true);
    Step();
    EXPECT_EQ(flow.lines, (std::vector<std::string>{"create battle", "fadeOut 0.000000 0.500000",
                                                    "afterLoaded", "newGame"}));
    EXPECT_TRUE(Idle());
}

TEST_F(SceneLoaderTest, ARequestWithoutADescriptorIsRefusedAndTheCurrentSceneStays) {
    StartInMenu();
    Request(nullptr, true);
    // The refusal must leave isLoading false, or each later request would be dropped as if a load
    // were running.
    EXPECT_FALSE(loader->isLoading);
    // This log is the platform log of the base fixture, not the FlowLog.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "场景请求没有目标场景，已忽略"));
    StepSeconds(1.0);
    EXPECT_NE(world.FindScene("loader-menu"), nullptr);
    EXPECT_TRUE(flow.lines.empty());
    // And the next request is served as usual.
    Request(&battle, false);
    Finish();
    EXPECT_EQ(loader->currentLoadScene, &battle);
}

TEST_F(SceneLoaderTest, ADisabledLoaderDoesNotHearRequests) {
    StartInMenu();
    loader->SetEnabled(false);
    Request(&battle, true);
    EXPECT_FALSE(loader->isLoading);
    // Zero listeners shows that disabling really unsubscribes the loader; FlowLog does not listen
    // on this channel, so it cannot disturb the count.
    EXPECT_EQ(channels::loadRequest.Get().LoadRequestEvent.listenerCount(), 0u);
    loader->SetEnabled(true);
    // Enabling subscribes again, and the request raised while disabled was not stored, so this one
    // starts from rest.
    Request(&battle, true);
    EXPECT_TRUE(loader->isLoading);
}

}  // namespace
