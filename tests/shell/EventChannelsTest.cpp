/*
 * Checks that event channels hand their payload to the listeners on their lists, and to no others.
 * Listeners are either components, which join a list when enabled and leave it when disabled, or
 * plain functions paired with an object pointer. Most tests raise an event on a channel and
 * compare what was recorded. The last one unloads a scene to show that its listeners are no longer
 * called, even one that never removed itself.
 */
#include "shell/EventChannels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Scene.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

using platform::Color;

// The defaulted comparison is exact, floats included, which suits a payload that should arrive
// unchanged.
struct FadeCall {
    Color color;
    float duration;
    bool fadeIn;
    bool operator==(const FadeCall&) const = default;
};

// Listens the way every game listener does: added when enabled, removed when disabled.
class FadeListener : public platform::Component {
  public:
    std::vector<FadeCall> calls;

    void OnFadeEvent(Color targetColor, float duration, bool fadeIn) {
        calls.push_back({targetColor, duration, fadeIn});
    }

  protected:
    void OnEnable() override {
        channels::fade.Get().OnEventRaised.AddListener(this, &FadeListener::OnFadeEvent);
    }
    // Removal names the same object and method as the adding did, so that it takes off that very
    // entry.
    void OnDisable() override {
        channels::fade.Get().OnEventRaised.RemoveListener(this, &FadeListener::OnFadeEvent);
    }
};

// Both lists of the camera-shake channel, like the camera controller. `forgetful` ones never
// remove themselves, to show that the channel still never calls them once they are gone.
class ShakeListener : public platform::Component {
  public:
    explicit ShakeListener(bool forgetful = false) : forgetful_(forgetful) {}
    // Static totals over all listeners, so they can still be read after a scene and its components
    // are gone.
    static inline int light = 0;
    static inline int strong = 0;

    void OnCameraShakeEvent() { ++light; }
    void OnCameraStrongShakeEvent() { ++strong; }

  protected:
    void OnEnable() override {
        VoidEvent& shake = channels::cameraShake.Get();
        shake.OnEventRaised.AddListener(this, &ShakeListener::OnCameraShakeEvent);
        shake.OnHeavyAttackEventRaised.AddListener(this, &ShakeListener::OnCameraStrongShakeEvent);
    }
    void OnDisable() override {
        // Leaves both entries behind on purpose, so any cleaning up is left to the channel.
        if (forgetful_) return;
        VoidEvent& shake = channels::cameraShake.Get();
        shake.OnEventRaised.RemoveListener(this, &ShakeListener::OnCameraShakeEvent);
        shake.OnHeavyAttackEventRaised.RemoveListener(this, &ShakeListener::OnCameraStrongShakeEvent);
    }

  private:
    bool forgetful_;
};

class EventChannelsTest : public platform::testing::WorldTest {
  protected:
    // The totals are static and would carry over from one test to the next.
    void SetUp() override { ShakeListener::light = ShakeListener::strong = 0; }
};

TEST_F(EventChannelsTest, FadeInAndFadeOutDeliverBlackCoverAndClearBlack) {
    FadeListener& canvas = world.CreateObject("fade canvas").AddComponent<FadeListener>();
    FadeEvent& fade = channels::fade.Get();
    struct Case {
        void (*raise)(FadeEvent&);
        FadeCall expected;
    };
    // FadeIn stands for opaque black and FadeOut for black with zero alpha. A duration of 0 is
    // still delivered, and invoking the list directly has the same effect as RaisedEvent.
    const Case cases[] = {
        {[](FadeEvent& f) { f.FadeIn(0.5f); }, {Color(0, 0, 0, 1), 0.5f, true}},
        {[](FadeEvent& f) { f.FadeOut(0.5f); }, {Color(0, 0, 0, 0), 0.5f, false}},
        {[](FadeEvent& f) { f.FadeIn(0.0f); }, {Color(0, 0, 0, 1), 0.0f, true}},
        {[](FadeEvent& f) { f.RaisedEvent(Color(0.2f, 0.4f, 0.6f, 0.8f), 1.5f, false); },
         {Color(0.2f, 0.4f, 0.6f, 0.8f), 1.5f, false}},
        {[](FadeEvent& f) { f.OnEventRaised.Invoke(Color(1, 1, 1, 1), 2.0f, true); },
         {Color(1, 1, 1, 1), 2.0f, true}},
    };
    for (const Case& c : cases) {
        canvas.calls.clear();
        c.raise(fade);
        // Stops the test before calls[0] is read from an empty list, and also catches a listener
        // called twice.
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0], c.expected);
    }
}

TEST_F(EventChannelsTest, AFadeRaisedBeforeAnyCanvasIsEnabledDoesNothing) {
    channels::fade.Get().FadeIn(0.5f);  // no listener at all

    platform::Object& holder = world.CreateObject("fade canvas");
    // Deactivated before the component is added, so OnEnable does not run and nothing joins the
    // list yet.
    holder.SetActive(false);
    FadeListener& canvas = holder.AddComponent<FadeListener>();
    channels::fade.Get().FadeIn(0.5f);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(channels::fade.Get().OnEventRaised.empty());

    holder.SetActive(true);
    channels::fade.Get().FadeOut(0.25f);
    // Only the fade raised after activation arrives: the earlier ones are not kept for late
    // listeners.
    EXPECT_EQ(canvas.calls, (std::vector<FadeCall>{{Color(0, 0, 0, 0), 0.25f, false}}));
}

TEST_F(EventChannelsTest, EachRaiseCallsItsOwnListWithThePayload) {
    std::vector<std::string> heard;
    VoidEvent voidEvent;
    // The plus sign turns the lambda into a plain function pointer. The object given first comes
    // back as its first argument, so the function needs no capture.
    voidEvent.OnEventRaised.AddListener(
        &heard, +[](std::vector<std::string>* h) { h->push_back("light"); });
    voidEvent.OnHeavyAttackEventRaised.AddListener(
        &heard, +[](std::vector<std::string>* h) { h->push_back("heavy"); });
    voidEvent.RaisedEvent();
    voidEvent.HeavyAttackRaisedEvent();
    voidEvent.HeavyAttackRaisedEvent();

    FloatEventSO floatEvent;
    floatEvent.OnEventRaised.AddListener(
        &heard,
        +[](std::vector<std::string>* h, float amount) { h->push_back("float " + std::to_string(amount)); });
    floatEvent.RaisedEvent(-12.5f);

    BoolEventSO boolEvent;
    boolEvent.OnEventRaised.AddListener(
        &heard,
        +[](std::vector<std::string>* h, bool data) { h->push_back(data ? "bool true" : "bool false"); });
    boolEvent.RaisedEvent(true);
    boolEvent.RaisedEvent(false);

    // One light and two heavy entries show that the two lists of a VoidEvent are separate. The
    // float reads -12.500000 because std::to_string writes six decimals.
    EXPECT_EQ(heard, (std::vector<std::string>{"light", "heavy", "heavy", "float -12.500000", "bool true",
                                               "bool false"}));
}

TEST_F(EventChannelsTest, SoundAndLoadRequestsPassTheirPointersThrough) {
    struct Heard {
        platform::AudioClip* clip = nullptr;
        GameSceneEvent* scene = nullptr;
        bool fade = false;
    } heard;
    int token = 0;  // stands in for a clip: only its address travels
    auto* clip = reinterpret_cast<platform::AudioClip*>(&token);
    channels::playerFX.Get().onEventRaised.AddListener(
        &heard, +[](Heard* h, platform::AudioClip* c) { h->clip = c; });
    channels::playerFX.Get().RaisedEvent(clip);
    EXPECT_EQ(heard.clip, clip);
    EXPECT_EQ(channels::enemyFX.Get().onEventRaised.listenerCount(), 0u);  // another line, another asset

    GameSceneEvent boss{SceneType::Location, "battle-guangzhi"};
    channels::loadRequest.Get().LoadRequestEvent.AddListener(
        &heard, +[](Heard* h, GameSceneEvent* s, bool f) {
            h->scene = s;
            h->fade = f;
        });
    channels::loadRequest.Get().RaiseLoadRequestEvent(&boss, true);
    // Compares addresses: the listener must get the very object that was raised, not a copy.
    EXPECT_EQ(heard.scene, &boss);
    EXPECT_TRUE(heard.fade);
    EXPECT_EQ(static_cast<int>(SceneType::Location), 0);
    EXPECT_EQ(static_cast<int>(SceneType::Menu), 1);
}

TEST_F(EventChannelsTest, ChannelNamesReachTheSharedAssets) {
    // Addresses are compared, since a channel and an asset lookup by the same name must give one
    // shared object. Otherwise a sender and a listener could each hold their own.
    EXPECT_EQ(&channels::newGame.Get(), &platform::Assets::Get<VoidEvent>("newGame"));
    EXPECT_NE(&channels::newGame.Get(), &channels::afterLoaded.Get());
    EXPECT_NE(&channels::volume.Get(), &channels::syncVolume.Get());
}

TEST_F(EventChannelsTest, AfterABattleSceneIsUnloadedTheShakeChannelReachesNoneOfIt) {
    platform::SceneRegistry::Register("shake-battle", [](platform::Scene&) {
        auto& world = platform::World::Current();
        world.CreateObject("camera").AddComponent<ShakeListener>();
        world.CreateObject("sloppy").AddComponent<ShakeListener>(/*forgetful=*/true);
    });
    // Made outside the battle scene and marked persistent, it is the one listener that should
    // still count after the unloading.
    world.CreateObject("persistent camera").AddComponent<ShakeListener>().object().MarkPersistent();
    VoidEvent& shake = channels::cameraShake.Get();

    world.LoadScene("shake-battle", platform::LoadSceneMode::Additive);
    Step();
    shake.RaisedEvent();
    shake.HeavyAttackRaisedEvent();
    // Three listeners are enabled, two from the scene and the persistent one, and each hears each
    // raise once.
    EXPECT_EQ(ShakeListener::light, 3);
    EXPECT_EQ(ShakeListener::strong, 3);

    world.UnloadScene("shake-battle");
    Step();
    ASSERT_EQ(world.FindScene("shake-battle"), nullptr);
    shake.RaisedEvent();
    shake.HeavyAttackRaisedEvent();
    // From 3, one more call gives 4. A scene listener still being called would make it 5 or 6.
    EXPECT_EQ(ShakeListener::light, 4);  // only the persistent camera
    EXPECT_EQ(ShakeListener::strong, 4);
    // The forgetful listener's entry no longer counts either, although its OnDisable removed
    // nothing.
    EXPECT_EQ(shake.OnEventRaised.listenerCount(), 1u);
    EXPECT_EQ(shake.OnHeavyAttackEventRaised.listenerCount(), 1u);
}

}  // namespace
