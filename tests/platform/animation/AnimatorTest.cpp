/*
 * Runs one small hero controller through the animator and checks states, transitions, events,
 * scripts and the values written to the scene. The fixture parses the JSON, builds the objects its
 * clips refer to and adds the animator last. Most tests then set parameters and call Advance
 * themselves, so the exact clip time is known and the expected numbers can be worked out from the
 * JSON; the last test goes through the world's frame loop instead. Script callbacks are gathered
 * in a journal shared by the whole process, events in a list held by the fixture.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/animation/StateScriptRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Tintable.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// One journal for the whole process, because the animator creates the scripts and a test has no
// direct hand on them. It outlives each test, so SetUp must empty it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every callback it gets into the journal.
class Recorder : public StateScript {
  public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("enter:" + std::string(s.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("update:" + std::string(s.name));
        // Keeps its value after the state is left, so a test can still see how far the final
        // update got.
        lastTime = s.normalizedTime;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Journal().push_back("exit:" + std::string(s.name));
    }
    float lastTime = -1.0f;
};

// Keeps what its state's timings say, as a game script reads them every frame.
class TimingProbe : public StateScript {
  public:
    // Names only "strike". The update below also asks for "absent", which no state defines, to
    // learn the fallback value.
    static constexpr std::array<std::string_view, 1> kTimings = {"strike"};
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        strike = s.Timing("strike");
        absent = s.Timing("absent");
    }
    float strike = -1.0f;
    float absent = -1.0f;
};

// Stands in for something drawable, so that colour keys have a target on "fx" whose tint can be
// read back without a renderer.
class FakeTint : public Component, public Tintable {
  public:
    Color GetTint() const override { return tint; }
    void SetTint(Color c) override { tint = c; }
    Color tint = Color::White();
};

// Has no behaviour; it is the owner that event handlers are tied to, and destroying it must
// silence them.
class Listener : public Component {};

constexpr const char* kController = R"({
  "parameters": [
    {"name": "attack", "type": "trigger"},
    {"name": "hurt", "type": "trigger"},
    {"name": "walking", "type": "bool"},
    {"name": "speedX", "type": "float"},
    {"name": "combo", "type": "int", "default": 1}
  ],
  "figure": {
    "bones": [{"name": "hip"}, {"name": "arm", "parent": "hip", "length": 5}, {"name": "leg", "parent": "hip", "length": 5}],
    "poses": {
      "rest": {},
      "armUp": {"angles": {"arm": 90}},
      "wide": {"angles": {"arm": 40, "leg": 20}, "root": [0, 2]},
      "armDown": {"angles": {"arm": -60}}
    }
  },
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true, "pose": [[0, "wide"]], "events": [[0.5, "IdleTick"]]},
    {"name": "walk", "length": 0.5, "loop": true, "pose": [[0, "rest"], [0.5, "armUp"]]},
    {"name": "slash", "length": 0.4,
     "active": {"hit/slash": [[0.1, 0.2]]},
     "position": {"fx": [[0, 0, 0], [0.4, 4, 2]]},
     "scale": {"fx": [[0, 1, 1], [0.4, 3, 1]]},
     "color": {"fx": [[0, "#000000"], [0.4, "#FFFFFF", 0.5]]},
     "events": [[0.0, "Start"], [0.2, "Mid", 6], [0.25, "Quarter", 0.5], [0.4, "End", "done"]]},
    {"name": "hurt", "length": 0.2, "alpha": {"fx": [[0, 0.25]]}},
    {"name": "drink", "length": 1.0, "pose": [[0, "armDown"]]}
  ],
  "layers": [
    {"name": "Base", "default": "idle",
     "states": [
       {"name": "idle", "clip": "idle", "scripts": ["Recorder"], "transitions": [
         {"to": "walk", "conditions": [{"bool": "walking", "equals": true}]},
         {"to": "slash", "conditions": [{"trigger": "attack"}]},
         {"to": "combo", "conditions": [{"int": "combo", "greater": 2}, {"float": "speedX", "less": -1}]}
       ]},
       {"name": "walk", "clip": "walk", "scripts": ["Recorder"], "transitions": [
         {"to": "idle", "conditions": [{"bool": "walking", "equals": false}], "duration": 0.5}
       ]},
       {"name": "slash", "clip": "slash", "scripts": ["Recorder"], "transitions": [{"to": "idle", "exitTime": 1.0}]},
       {"name": "hurt", "clip": "hurt", "transitions": [{"to": "idle", "exitTime": 1.0}]},
       {"name": "combo"}
     ],
     "anyState": [{"to": "hurt", "conditions": [{"trigger": "hurt"}], "toSelf": false}]},
    {"name": "Upper", "weight": 0.5, "default": "empty",
     "states": [{"name": "empty"}, {"name": "drink", "clip": "drink"}]}
  ]
})";

class AnimatorTest : public testing::WorldTest {
  protected:
    void SetUp() override {
        Journal().clear();
        // Comes before the parsing and the animator, because the controller's states name this
        // script.
        StateScriptRegistry::Register<Recorder>("Recorder");
        world.EmplaceSystem<AnimationSystem>();
        auto result = ParseAnimatorController("hero.json", kController);
        ASSERT_TRUE(result.ok()) << result.error->ToString();
        controller = result.controller;

        hero = &world.CreateObject("hero");
        // The nesting must match the path "hit/slash" in the slash clip, which is read from the
        // animator's own object downwards.
        hit = &hero->CreateChild("hit").CreateChild("slash");
        fx = &hero->CreateChild("fx");
        tint = &fx->AddComponent<FakeTint>();
        listener = &hero->AddComponent<Listener>();
        renderer = &hero->AddComponent<FigureRenderer>();
        animator = &hero->AddComponent<Animator>(controller);
    }
    // The registry is shared between tests, so what SetUp registers is taken out again here.
    void TearDown() override { StateScriptRegistry::Unregister("Recorder"); }

    // Drives the animator directly in steps of `dt` for `seconds` (without the frame loop).
    void Play(float seconds, float dt = 0.01f) {
        // Rounds instead of truncating, since 0.38f / 0.01f may fall just under 38 and would lose
        // a step. The time played is therefore a whole number of steps, not always exactly
        // `seconds`.
        const long steps = std::lround(seconds / dt);
        for (long i = 0; i < steps; ++i)
            animator->Advance(dt);
    }
    std::string State(int layer = 0) const { return std::string(animator->GetCurrentState(layer).name); }
    // Records the names of these events into `fired` as they come.
    void Fired(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            // The name is copied into a string, so `fired` depends on nothing the event refers to.
            // Handlers stay attached, so a test that checks twice must clear the list in between.
            animator->AddEventHandler(n, *listener,
                                      [this](const AnimationEvent& e) { fired.emplace_back(e.name); });
        }
    }

    std::shared_ptr<const AnimatorController> controller;
    Object* hero = nullptr;
    Object* hit = nullptr;
    Object* fx = nullptr;
    FakeTint* tint = nullptr;
    Listener* listener = nullptr;
    FigureRenderer* renderer = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, StartsInTheDefaultStatesWithDefaultParameters) {
    // A step of no time starts the state machine without moving any clip.
    animator->Advance(0.0f);
    EXPECT_EQ(State(0), "idle");
    EXPECT_EQ(State(1), "empty");
    EXPECT_EQ(animator->GetInteger("combo"), 1);
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
}

TEST_F(AnimatorTest, BoolConditionsLeadBothWays) {
    animator->SetBool("walking", true);
    animator->Advance(0.01f);
    EXPECT_EQ(State(), "walk");
    animator->SetBool("walking", false);
    animator->Advance(0.01f);
    // The fade back to idle lasts 0.25 s and has barely begun, yet the current state is already
    // the target. The state being left is reported by GetFadingState.
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, NumberConditionsAllMustHold) {
    struct Case {
        int combo;
        float speedX;
        const char* expected;
    };
    // Both comparisons are strict: 2 is not greater than 2 and -1 is not less than -1, so the
    // second and third cases each fail on one condition alone.
    for (const Case& c : {Case{3, -2.0f, "combo"}, Case{2, -2.0f, "idle"}, Case{3, -1.0f, "idle"}}) {
        // Needed between cases, because "combo" has no transition out and the first case would
        // otherwise hold the animator there.
        animator->Rebind();
        animator->SetInteger("combo", c.combo);
        animator->SetFloat("speedX", c.speedX);
        animator->Advance(0.01f);
        EXPECT_EQ(State(), c.expected) << c.combo << " " << c.speedX;
    }
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionConsumesIt) {
    animator->SetBool("walking", true);
    animator->Advance(0.01f);
    animator->SetTrigger("attack");
    Play(0.1f);  // walk has no transition on "attack"
    EXPECT_EQ(State(), "walk");
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
    animator->SetBool("walking", false);
    Play(0.3f);  // back to idle over a 0.25 s cross-fade, then idle takes the trigger
    EXPECT_EQ(State(), "slash");
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    // Idle would take a set "attack" on the first of these frames, so staying idle shows the
    // trigger is gone.
    Play(0.1f);
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, ExitTimeEndsTheStateAtItsEnd) {
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    ASSERT_EQ(State(), "slash");
    // 0.38 s of 0.4 s gives 0.95. The frame that entered slash adds nothing to its time: counting
    // its 0.01 s would give 0.975, outside the tolerance.
    Play(0.38f);
    EXPECT_EQ(State(), "slash");
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.95f, 0.01f);
    // Reaches 0.41 s, just past the end, where the exit time of 1.0 lets the state go.
    Play(0.03f);
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, AnyStateTransitionInterruptsAndHonoursToSelf) {
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    animator->SetTrigger("hurt");
    animator->Advance(0.01f);
    EXPECT_EQ(State(), "hurt");
    animator->Advance(0.05f);
    const float before = animator->GetCurrentState().normalizedTime;
    animator->SetTrigger("hurt");  // "toSelf": false, so hurt does not restart
    animator->Advance(0.01f);
    EXPECT_GT(animator->GetCurrentState().normalizedTime, before);
    // A transition that is refused does not consume its trigger, so it stays set for later.
    EXPECT_TRUE(animator->IsTriggerSet("hurt"));
}

TEST_F(AnimatorTest, PlayWithoutTimeLeavesARunningStateAlone) {
    animator->SetBool("walking", true);  // so that walk stays
    animator->Advance(0.0f);
    animator->Play("walk");
    EXPECT_EQ(State(), "walk");
    animator->Advance(0.1f);
    animator->Play("walk");
    // 0.1 s of the 0.5 s walk is 0.2; had Play restarted the state, this would be 0.
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.2f, 1e-4f);
    // Giving a time moves the state even when it is already running. The layer -1 leaves the
    // choice of layer to the animator.
    animator->Play("walk", -1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.5f, 1e-6f);
    animator->Play("drink");  // found on the upper layer
    EXPECT_EQ(State(1), "drink");
}

TEST_F(AnimatorTest, CrossFadeStartsAtTheOffsetAndFadesOverTheSourceLength) {
    animator->Advance(0.0f);
    animator->CrossFade("slash", 0.25f, 0, 0.3f);  // idle is 1 s long: a 0.25 s fade
    EXPECT_EQ(State(), "slash");
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.3f, 1e-6f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetFadingState().name, "idle");
    Play(0.12f);
    // 0.12 s of the 0.25 s fade is 0.48.
    EXPECT_NEAR(animator->GetTransitionProgress(), 0.48f, 0.03f);
    // Brings the fade to 0.26 s, just past its end. Slash began at 0.3 × 0.4 = 0.12 s and is now
    // at 0.38 s, so its own exit to idle has not started and cannot be mistaken for this fade.
    Play(0.14f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FALSE(animator->GetFadingState().IsValid());
}

TEST_F(AnimatorTest, RebindReturnsToDefaultsAndExitsTheCurrentState) {
    animator->SetBool("walking", true);
    animator->SetInteger("combo", 5);
    animator->SetLayerWeight(1, 1.0f);
    animator->Advance(0.01f);
    ASSERT_EQ(State(), "walk");
    // Drops the earlier entries, so that only the callbacks made by Rebind itself remain.
    Journal().clear();
    animator->Rebind();
    EXPECT_EQ(Journal(), std::vector<std::string>{"exit:walk"});
    EXPECT_EQ(State(), "idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentState().normalizedTime, 0.0f);
    EXPECT_EQ(animator->GetInteger("combo"), 1);
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->Advance(0.01f);
    // Rebind exits the old state at once, but the default state is entered only on the next
    // Advance, so "enter:idle" comes second, after "exit:walk".
    EXPECT_EQ(Journal()[1], "enter:idle");
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeAndEvents) {
    Fired({"IdleTick"});
    animator->speed = 0.0f;
    Play(2.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentState().normalizedTime, 0.0f);
    EXPECT_TRUE(fired.empty());
    animator->speed = 2.0f;
    // 0.3 s at double speed is 0.6 of the 1 s idle clip, which passes the tick at 0.5 once.
    Play(0.3f);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.6f, 1e-4f);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(AnimatorTest, ScriptsExitTheOldStateBeforeEnteringTheNew) {
    // Lets idle be entered on a frame of its own, before the trigger can lead out of it.
    animator->Advance(0.01f);
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    Play(0.5f);
    std::vector<std::string> changes;
    for (const auto& line : Journal()) {
        // Updates come every frame and would bury the order of enters and exits, so lines starting
        // with "update:" are left out.
        if (line.rfind("update:", 0) != 0) changes.push_back(line);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"enter:idle", "exit:idle", "enter:slash", "exit:slash",
                                                 "enter:idle"}));
    auto* slashScript = dynamic_cast<Recorder*>(animator->GetStateScript(0, animator->StateId("slash"), 0));
    ASSERT_NE(slashScript, nullptr);
    EXPECT_NEAR(slashScript->lastTime, 1.0f, 0.03f);  // its last update saw the end of the clip
}

// An event's number fills both parameters when it is whole: 6 arrives as int 6 and float 6.0. The
// fraction 0.5 arrives as a float and leaves the int at 0.
TEST_F(AnimatorTest, EventsCarryTheirArgumentsAndTheLastOneFiresAtTheEnd) {
    std::vector<AnimationEvent> got;
    std::vector<std::string> texts;
    for (const char* n : {"Start", "Mid", "Quarter", "End"}) {
        animator->AddEventHandler(n, *listener, [&](const AnimationEvent& e) {
            got.push_back(e);
            texts.emplace_back(e.stringParameter);
        });
    }
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    Play(0.6f);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].name, "Start");
    EXPECT_EQ(got[1].intParameter, 6);
    EXPECT_FLOAT_EQ(got[1].floatParameter, 6.0f);
    EXPECT_FLOAT_EQ(got[2].floatParameter, 0.5f);
    EXPECT_EQ(got[2].intParameter, 0);
    EXPECT_EQ(texts[3], "done");
    EXPECT_EQ(got[3].clip, "slash");
}

TEST_F(AnimatorTest, ALongFramePassingOverEventsFiresThemInOrder) {
    Fired({"Start", "Mid", "Quarter", "End"});
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    // One step longer than the whole 0.4 s clip must still deliver every event, the one at the
    // very end included, before the exit to idle.
    animator->Advance(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Mid", "Quarter", "End"}));
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, LoopingClipFiresOnEveryPass) {
    Fired({"IdleTick"});
    Play(3.2f);
    // The tick at 0.5 is passed at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 3.2f, 1e-3f);
    fired.clear();
    animator->Advance(2.0f);  // one long frame over two passes
    // From 3.2 to 5.2 s the tick is passed at 3.5 and 4.5. The normalized time keeps counting
    // whole passes, and WrappedTime gives the place within the current one.
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 5.2f, 1e-3f);
    EXPECT_NEAR(animator->GetCurrentState().WrappedTime(), 0.2f, 1e-3f);
}

TEST_F(AnimatorTest, EventsAfterLeavingAStateDoNotFire) {
    Fired({"Start", "Mid", "End"});
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    // Stops well before "Mid" at 0.2 s, so "Start" is the only event due before hurt takes over.
    Play(0.05f);
    animator->SetTrigger("hurt");
    Play(0.5f);
    EXPECT_EQ(fired, std::vector<std::string>{"Start"});
}

TEST_F(AnimatorTest, HandlerPlayingAnotherStateStopsTheRestOfTheClip) {
    animator->AddEventHandler("Mid", *listener, [this] { animator->Play("hurt"); });
    Fired({"Quarter", "End"});
    animator->SetTrigger("attack");
    animator->Advance(0.01f);
    // Covers "Mid" at 0.2 s and "Quarter" at 0.25 s in one step. The handler changes the state in
    // the middle of that step, so "Quarter", although already due, must be dropped.
    animator->Advance(0.3f);
    EXPECT_EQ(State(), "hurt");
    EXPECT_TRUE(fired.empty());
}

TEST_F(AnimatorTest, DestroyedOwnersAreNotCalledAndUnhandledEventsWarnOnce) {
    int calls = 0;
    auto& other = hero->AddComponent<Listener>();
    animator->AddEventHandler("IdleTick", other, [&] { ++calls; });
    // Only the owner goes; the handler is never removed by hand, so the animator has to notice
    // that the owner is gone.
    other.object().world().DestroyComponent(other);
    // Passes the tick twice, at 0.5 and 1.5 s, so a warning on every pass would count two below.
    Play(2.2f);
    EXPECT_EQ(calls, 0);
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        if (line.text.find("\"IdleTick\"") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ActivationWindowSwitchesTheChildAtEveryFrame) {
    animator->SetTrigger("attack");
    // Enters slash at time 0, so that `now` below is the clip's own time.
    animator->Advance(0.0f);
    EXPECT_FALSE(hit->activeSelf());
    struct Case {
        float playUntil;
        bool on;
    };
    float now = 0.0f;
    for (const Case& c : {Case{0.05f, false}, Case{0.11f, true}, Case{0.19f, true}, Case{0.22f, false}}) {
        // Plays only the difference to the previous case; the cases must therefore stay in rising
        // order.
        Play(c.playUntil - now);
        now = c.playUntil;
        EXPECT_EQ(hit->activeSelf(), c.on) << c.playUntil;
    }
}

// Between frames in which the clip wants the same, the animator leaves its targets alone, unless
// something else changed a flag meanwhile: a hit area switched off by another hand while its window
// is open is on again the next frame, and one switched on outside it is off again.
TEST_F(AnimatorTest, AChildSwitchedByAnotherHandIsPutBackTheNextFrame) {
    animator->SetTrigger("attack");
    animator->Advance(0.0f);
    Play(0.12f);
    ASSERT_TRUE(hit->activeSelf());
    // A frame inside the window in which nothing changes, so that the switch by another hand comes
    // when the animator has no change of its own to write.
    animator->Advance(0.005f);
    hit->SetActive(false);
    animator->Advance(0.005f);
    EXPECT_TRUE(hit->activeSelf()) << "the window is open: on again";
    animator->Advance(0.005f);
    EXPECT_TRUE(hit->activeSelf());

    Play(0.1f);  // past the window
    ASSERT_FALSE(hit->activeSelf());
    animator->Advance(0.005f);
    hit->SetActive(true);
    animator->Advance(0.005f);
    EXPECT_FALSE(hit->activeSelf()) << "the window is shut: off again";
}

TEST_F(AnimatorTest, AWindowInsideOneLongFrameStaysOnUntilTheNextFrame) {
    animator->SetTrigger("attack");
    animator->Advance(0.0f);
    animator->Advance(0.05f);
    animator->Advance(0.2f);  // 0.05 → 0.25 s covers [0.1, 0.2) entirely
    EXPECT_TRUE(hit->activeSelf());
    // The window was over within the previous frame, but the child stayed on for that one frame;
    // without that, a slow frame would skip the hit area altogether.
    animator->Advance(0.01f);
    EXPECT_FALSE(hit->activeSelf());
}

TEST_F(AnimatorTest, PositionScaleAndColourKeysDriveTheirTargets) {
    animator->SetTrigger("attack");
    animator->Advance(0.0f);
    // Half of the 0.4 s clip, so each value is midway between its keys: position (2, 1), scale 2,
    // red 0.5. The first colour has no alpha and counts as opaque, so alpha is midway from 1 to
    // 0.5, which is 0.75.
    Play(0.2f);
    EXPECT_NEAR(fx->transform.localPosition.x, 2.0f, 0.02f);
    EXPECT_NEAR(fx->transform.localPosition.y, 1.0f, 0.02f);
    EXPECT_NEAR(fx->transform.localScale.x, 2.0f, 0.02f);
    EXPECT_NEAR(tint->tint.r, 0.5f, 0.01f);
    EXPECT_NEAR(tint->tint.a, 0.75f, 0.01f);
    animator->Play("hurt");
    animator->Advance(0.01f);
    EXPECT_FLOAT_EQ(tint->tint.a, 0.25f);  // alpha only: the colour stays
    EXPECT_NEAR(tint->tint.r, 0.5f, 0.01f);
}

TEST_F(AnimatorTest, UpperLayerOverridesOnlyTheBonesItPosesByItsWeight) {
    animator->Advance(0.0f);
    // A reference to the live pose, so each check below sees what the latest Advance wrote.
    const FigurePose& pose = renderer->figure.pose();
    EXPECT_FLOAT_EQ(pose.angle(1), 40.0f);
    EXPECT_FLOAT_EQ(pose.angle(2), 20.0f);
    EXPECT_FLOAT_EQ(pose.root().y, 2.0f);
    animator->Play("drink");
    animator->Advance(0.0f);
    // The upper layer has weight 0.5: 40 + 0.5 × (-60 - 40) = -10. The drink clip poses only the
    // arm, so the leg keeps the base layer's 20.
    EXPECT_FLOAT_EQ(pose.angle(1), -10.0f);  // halfway from 40 to -60
    EXPECT_FLOAT_EQ(pose.angle(2), 20.0f);
    animator->SetLayerWeight(1, 1.0f);
    animator->Advance(0.0f);
    EXPECT_FLOAT_EQ(pose.angle(1), -60.0f);
}

TEST_F(AnimatorTest, PoseKeysBlendAndCrossFadesBlendBetweenStates) {
    // Keeps walk from leaving for idle at once, since its transition waits for this flag to be
    // false.
    animator->SetBool("walking", true);
    animator->Play("walk");
    animator->Advance(0.25f);  // half-way from rest to armUp
    EXPECT_NEAR(renderer->figure.pose().angle(1), 45.0f, 1e-3f);
    animator->SetBool("walking", false);
    animator->Advance(0.0f);  // walk → idle over 0.5 × 0.5 s
    ASSERT_TRUE(animator->IsInTransition());
    animator->Advance(0.125f);  // half the fade: walk has gone on to 67.5°, idle holds 40°
    EXPECT_NEAR(renderer->figure.pose().angle(1), (67.5f + 40.0f) / 2.0f, 0.01f);
    // Idle holds the leg at 20 and walk counts as 0, so half of the fade gives 10.
    EXPECT_NEAR(renderer->figure.pose().angle(2), 10.0f, 0.01f);  // walk does not pose the leg
}

TEST_F(AnimatorTest, StateInfoNamesAndHashes) {
    animator->SetTrigger("attack");
    animator->Advance(0.1f);
    AnimatorStateInfo info = animator->GetCurrentState();
    EXPECT_TRUE(info.IsName("slash"));
    EXPECT_FALSE(info.IsName("idle"));
    EXPECT_TRUE(info.IsName(AnimatorNameHash("slash")));
    EXPECT_EQ(info.nameHash, AnimatorNameHash("slash"));
    EXPECT_FLOAT_EQ(info.length, 0.4f);
    EXPECT_EQ(animator->StateId("slash"), info.stateIndex);
    // An unknown name gives -1, so check the result before using it as an index.
    EXPECT_EQ(animator->StateId("nothing"), -1);
}

TEST_F(AnimatorTest, ScriptsReadTheFractionsOfTheirOwnState) {
    StateScriptRegistry::Register<TimingProbe>("TimingProbe");
    // Undoes the registration when the test ends, also when an ASSERT returns early; TearDown
    // removes only Recorder.
    struct Unregister {
        ~Unregister() { StateScriptRegistry::Unregister("TimingProbe"); }
    } unregister;
    // Both states share the clip and the script class and differ only in their timing, so a mix-up
    // between states would show. No default is named, and the first state is the one that starts.
    auto result = ParseAnimatorController("probe.json", R"({
      "clips": [{"name": "swing", "length": 0.5, "loop": true}],
      "layers": [{"name": "Base", "states": [
        {"name": "one", "clip": "swing", "scripts": ["TimingProbe"], "timings": {"strike": 0.35}},
        {"name": "two", "clip": "swing", "scripts": ["TimingProbe"], "timings": {"strike": 0.8}}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    auto& probe = world.CreateObject("probe").AddComponent<Animator>(result.controller);
    probe.Advance(0.1f);
    EXPECT_EQ(probe.GetCurrentState().Timing("strike"), 0.35f);
    auto* one = dynamic_cast<TimingProbe*>(probe.GetStateScript(0, 0));
    auto* two = dynamic_cast<TimingProbe*>(probe.GetStateScript(0, 1));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->strike, 0.35f);
    EXPECT_EQ(one->absent, 1.0f);  // a name the state lacks: never reached within a pass
    probe.Play("two");
    probe.Advance(0.1f);
    EXPECT_EQ(two->strike, 0.8f) << "each state answers with its own fraction";
}

TEST_F(AnimatorTest, WrongNamesAndTypesWarnOnceAndChangeNothing) {
    animator->SetBool("walkin", true);
    animator->SetBool("walkin", true);
    animator->SetFloat("walking", 1.0f);
    animator->Play("nowhere");
    // Four wrong calls give three warnings, because the repeated "walkin" is reported once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("no parameter \"walkin\""));
    EXPECT_TRUE(log.Contains("parameter \"walking\" is a bool, not a float"));
    EXPECT_FALSE(animator->GetBool("walking"));
}

TEST_F(AnimatorTest, TheSystemAdvancesEnabledAnimatorsByScaledTime) {
    // Goes through the world and its AnimationSystem, not straight to Advance; 0.1 s of the 1 s
    // idle clip is 0.1.
    world.Step(0.1);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.1f, 1e-4f);
    animator->SetEnabled(false);
    world.Step(0.1);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.1f, 1e-4f);
    animator->SetEnabled(true);
    Time::timeScale = 0.5f;
    world.Step(0.1);
    // The time scale is static and would carry over into other tests, so it is put back right
    // after the step.
    Time::timeScale = 1.0f;
    // The disabled step added nothing and the half-speed step adds 0.05, so 0.1 becomes 0.15.
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.15f, 1e-4f);
    EXPECT_EQ(world.GetSystem<AnimationSystem>()->animatorCount(), 1u);
}

}  // namespace
}  // namespace platform
