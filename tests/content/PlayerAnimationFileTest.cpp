// The player's animation file: it loads, it has every state, parameter and script the player's
// code asks for, its tracks name only the rig's child objects and its events only the rig's
// events, and its timings keep the feel the techniques are built on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/GuangZhiPrefab.h"
#include "content/PlayerRig.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/animation/StateScriptRegistry.h"
#include "player/HurtAnimation.h"
#include "player/PlayerStateScripts.h"

namespace {

namespace rig = content::player_rig;
using platform::AnimationClip;
using platform::AnimatorController;
using platform::ParameterType;

// Should cover each script named in the state table below, as a name left out here is not checked
// against the registry.
constexpr std::string_view kScripts[] = {
    "downKick",      "EndAnimationFinished", "AttackFinish",          "DamageFinish", "DodgeFinish",
    "DrinkFinished", "EvadeFinish",          "FlourishFrontFinished", "LandFinish",   "LightAttackFinished",
    "ParryFinish",   "SpellFinish",          "HurtAnimation"};

// The file names the player's state scripts: the real ones are registered, as the game does, so
// that no stand-in takes a script's name from the other tests of this program.
void EnsureScriptNames() {
    RegisterPlayerStateScripts();
    RegisterHurtAnimation();
    // The check is not fatal, so one run lists every missing name. SetUp calls this function
    // before each test, so the registration has to bear being repeated.
    for (std::string_view name : kScripts)
        EXPECT_TRUE(platform::StateScriptRegistry::Contains(name)) << name;
}

// The environment variable wins when it is set; otherwise the path is relative to the directory
// the test is started from.
std::string AssetsDir() {
    const char* env = std::getenv("QITIAN_ASSETS");
    return env ? std::string(env) : std::string("assets");
}

class PlayerAnimationFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scripts are registered before the file is loaded, so the names it refers to are
        // already known when it is read.
        EnsureScriptNames();
        platform::ControllerLibrary::Shared().SetDirectory(AssetsDir() + "/animation");
        const auto result = platform::ControllerLibrary::Shared().Load("player");
        // A fatal failure in SetUp makes the test framework skip the test's body, so the tests can
        // use the controller without checking it for null.
        ASSERT_TRUE(result.ok()) << (result.error ? result.error->ToString() : "no error");
        controller = result.controller.get();
        keep = result.controller;
    }

    // Goes from the state's name to its layer, from there to the state and its clip index, and
    // then to the clip. The state must exist and have a clip. The checks are not fatal ones
    // because those can be used only in functions that return void. The result refers into the
    // controller, so it stays valid as long as the fixture holds that.
    const AnimationClip& ClipOf(std::string_view state) const {
        const int layer = controller->FindLayerOfState(state);
        EXPECT_GE(layer, 0) << state;
        const auto& s = controller->layers[static_cast<std::size_t>(layer)]
                            .states[controller->layers[static_cast<std::size_t>(layer)].FindState(state)];
        EXPECT_GE(s.clip, 0) << state;
        return controller->clips[static_cast<std::size_t>(s.clip)];
    }
    // Times of the events of that name in the state's clip.
    std::vector<float> EventTimes(std::string_view state, std::string_view event) const {
        // Keeps the order of the clip's events and stays empty when none matches, so a test that
        // asks for a size of 1 demands that the event fires exactly once.
        std::vector<float> times;
        for (const auto& e : ClipOf(state).events)
            if (controller->eventNames[static_cast<std::size_t>(e.name)] == event) times.push_back(e.time);
        return times;
    }
    // The times at which the clip has the object at that path switched on: x is the opening and y
    // the closing. The first track with that path decides, and a clip without one gives an empty
    // list, which the tests read as "never opened".
    std::vector<platform::Vec2> Windows(std::string_view state, std::string_view path) const {
        for (const auto& track : ClipOf(state).active)
            if (controller->targets[static_cast<std::size_t>(track.target)] == path) return track.windows;
        return {};
    }

    const AnimatorController* controller = nullptr;
    // Shares ownership of the controller, so the raw pointer above and the references taken from
    // it stay valid for the whole test.
    std::shared_ptr<const AnimatorController> keep;
};

// What one state must have: its layer, and its complete list of scripts in order.
struct StateRow {
    const char* state;
    int layer;
    std::vector<std::string_view> scripts;
};

TEST_F(PlayerAnimationFileTest, HasEveryStateOnItsLayerWithTheScriptsThatTimeIt) {
    // An empty list is a demand too: the state must carry no script at all.
    const std::vector<StateRow> table = {
        {"idle", 0, {}},
        {"walkFront", 0, {}},
        {"walkBack", 0, {}},
        {"moveFront", 0, {}},
        {"moveBack", 0, {}},
        {"run", 0, {}},
        {"jump", 0, {}},
        {"fall", 0, {}},
        {"landing", 0, {"LandFinish", "EndAnimationFinished"}},
        {"normalAttack1", 0, {"LightAttackFinished"}},
        {"normalAttack2", 0, {"LightAttackFinished"}},
        {"normalAttack3", 0, {"LightAttackFinished"}},
        {"normalAttack4", 0, {"LightAttackFinished"}},
        {"normalAttack5", 0, {"LightAttackFinished"}},
        {"downKick_1", 0, {"downKick", "AttackFinish"}},
        {"downKick_2", 0, {"downKick", "AttackFinish"}},
        {"slash1", 0, {"AttackFinish"}},
        {"slash2", 0, {"AttackFinish"}},
        {"slash3", 0, {"AttackFinish"}},
        {"slash4", 0, {"AttackFinish"}},
        {"slash5", 0, {"AttackFinish"}},
        {"stand1", 0, {"AttackFinish"}},
        {"stand2", 0, {"AttackFinish"}},
        {"stand3", 0, {"AttackFinish"}},
        {"stand4", 0, {"AttackFinish"}},
        {"jab1", 0, {"AttackFinish"}},
        {"jab2", 0, {"AttackFinish"}},
        {"jab3", 0, {"AttackFinish"}},
        {"jab4", 0, {"AttackFinish"}},
        {"instantStand", 0, {"AttackFinish"}},
        {"instantJab", 0, {"AttackFinish"}},
        {"downATK_1", 0, {"AttackFinish"}},
        {"slashGuard1", 0, {"ParryFinish"}},
        {"slashGuard2", 0, {"ParryFinish"}},
        {"standGuard1", 0, {"ParryFinish"}},
        {"standGuard2", 0, {"ParryFinish"}},
        {"jabGuard2", 0, {"ParryFinish"}},
        {"ding", 0, {"SpellFinish"}},
        {"solidStone", 0, {"SpellFinish"}},
        {"evadeFront", 0, {"EvadeFinish"}},
        {"evadeBack", 0, {"EvadeFinish"}},
        {"appel", 0, {"EvadeFinish"}},
        {"perfectDodge", 0, {"DodgeFinish"}},
        {"flourishStand", 0, {"FlourishFrontFinished"}},
        {"flourishFront", 0, {"FlourishFrontFinished"}},
        {"hurt", 0, {"DamageFinish", "HurtAnimation"}},
        {"heavyHurt", 0, {"DamageFinish", "HurtAnimation"}},
        {"knockOut", 0, {"DamageFinish", "HurtAnimation"}},
        {"death", 0, {}},
        {"drink", rig::kDrinkLayer, {"DrinkFinished"}},
        {"walk-front-drink", rig::kDrinkLayer, {"DrinkFinished"}},
        {"walk-back-drink", rig::kDrinkLayer, {"DrinkFinished"}},
        {"walk_front_drink_empty", rig::kDrinkLayer, {"DrinkFinished"}},
        {"walk_back_drink_empty", rig::kDrinkLayer, {"DrinkFinished"}},
    };
    // The table indexes layers up to the drink layer, so the layer count must be greater than that
    // index before the loop starts.
    ASSERT_GT(static_cast<int>(controller->layers.size()), rig::kDrinkLayer);
    for (const StateRow& row : table) {
        const auto& layer = controller->layers[static_cast<std::size_t>(row.layer)];
        // The search covers the expected layer alone, so a state that sits on the wrong layer
        // counts as missing.
        const int index = layer.FindState(row.state);
        ASSERT_GE(index, 0) << row.state << " on layer " << row.layer;
        const auto& state = layer.states[static_cast<std::size_t>(index)];
        EXPECT_GE(state.clip, 0) << row.state << " has a clip";
        // Compares whole lists, so a missing, extra or reordered script fails. For example, "hurt"
        // must name DamageFinish first and HurtAnimation second.
        EXPECT_EQ(std::vector<std::string_view>(state.scripts.begin(), state.scripts.end()), row.scripts)
            << row.state;
    }
    // The default state is stored as an index into the layer's states, so it is turned into a name
    // before the comparison.
    EXPECT_EQ(controller->layers[0].states[static_cast<std::size_t>(controller->layers[0].defaultState)].name,
              "idle");
}

TEST_F(PlayerAnimationFileTest, HasEveryParameterThePlayerSetsWithItsType) {
    const std::vector<std::pair<const char*, ParameterType>> table = {
        {"FvelocityX", ParameterType::Float},      {"BvelocityX", ParameterType::Float},
        {"velocityY", ParameterType::Float},       {"isWalking", ParameterType::Bool},
        {"isRunning", ParameterType::Bool},        {"isGround", ParameterType::Bool},
        {"isHurt", ParameterType::Bool},           {"isDead", ParameterType::Bool},
        {"isEvade", ParameterType::Bool},          {"isPerfectDodge", ParameterType::Bool},
        {"isAttack", ParameterType::Bool},         {"isLightAttack", ParameterType::Bool},
        {"isFlourishFront", ParameterType::Bool},  {"isFlourishStand", ParameterType::Bool},
        {"afterJab", ParameterType::Bool},         {"isSpell", ParameterType::Bool},
        {"isDrink", ParameterType::Bool},          {"drink_empty", ParameterType::Bool},
        {"evadeFront", ParameterType::Trigger},    {"evadeBack", ParameterType::Trigger},
        {"perfectDodge", ParameterType::Trigger},  {"appel", ParameterType::Trigger},
        {"slash1", ParameterType::Trigger},        {"slash2", ParameterType::Trigger},
        {"slash3", ParameterType::Trigger},        {"slash4", ParameterType::Trigger},
        {"slash5", ParameterType::Trigger},        {"stand1", ParameterType::Trigger},
        {"stand2", ParameterType::Trigger},        {"stand3", ParameterType::Trigger},
        {"stand4", ParameterType::Trigger},        {"jab1", ParameterType::Trigger},
        {"jab2", ParameterType::Trigger},          {"jab3", ParameterType::Trigger},
        {"jab4", ParameterType::Trigger},          {"instantStand", ParameterType::Trigger},
        {"instantJab", ParameterType::Trigger},    {"downKick_1", ParameterType::Trigger},
        {"downKick_2", ParameterType::Trigger},    {"downATK_1", ParameterType::Trigger},
        {"slashGuard1", ParameterType::Trigger},   {"slashGuard2", ParameterType::Trigger},
        {"standGuard1", ParameterType::Trigger},   {"standGuard2", ParameterType::Trigger},
        {"jabGuard2", ParameterType::Trigger},     {"normalAttack1", ParameterType::Trigger},
        {"normalAttack2", ParameterType::Trigger}, {"normalAttack3", ParameterType::Trigger},
        {"normalAttack4", ParameterType::Trigger}, {"normalAttack5", ParameterType::Trigger},
        {"ding", ParameterType::Trigger},          {"solidStone", ParameterType::Trigger},
        {"drink", ParameterType::Trigger},         {"hurt", ParameterType::Trigger},
        {"heavyHurt", ParameterType::Trigger},     {"knockOut", ParameterType::Trigger},
        {"death", ParameterType::Trigger},         {"endAnim", ParameterType::Trigger},
    };
    for (const auto& [name, type] : table) {
        const int id = controller->FindParameter(name);
        // Fatal, because the id is used as an index on the next line. It also means that the
        // second loop below runs only when every name was found.
        ASSERT_GE(id, 0) << name;
        EXPECT_EQ(controller->parameters[static_cast<std::size_t>(id)].type, type) << name;
    }
    // Every trigger the code sets leads somewhere: an any-state transition or a state's own.
    for (const auto& [name, type] : table) {
        // Floats and bools are left out: for them, only existence and type are checked.
        if (type != ParameterType::Trigger) continue;
        const int id = controller->FindParameter(name);
        bool used = false;
        for (const auto& layer : controller->layers) {
            // True when at least one condition of the transition reads this trigger, whatever its
            // other conditions are.
            auto uses = [&](const platform::AnimatorTransition& t) {
                return std::any_of(t.conditions.begin(), t.conditions.end(),
                                   [&](const platform::TransitionCondition& c) { return c.parameter == id; });
            };
            // The result gathers over all layers, so one reading transition anywhere is enough.
            // Both kinds of transition are searched because a trigger may be read by either of
            // them alone.
            used = used || std::any_of(layer.anyState.begin(), layer.anyState.end(), uses);
            for (const auto& s : layer.states)
                used = used || std::any_of(s.transitions.begin(), s.transitions.end(), uses);
        }
        EXPECT_TRUE(used) << name << " is never read by a transition";
    }
}

TEST_F(PlayerAnimationFileTest, TracksAndEventsUseOnlyTheRigsNames) {
    for (std::size_t t = 0; t < controller->targets.size(); ++t) {
        // The flags run parallel to the targets, one for each index. A target without the flag is
        // passed over, so it needs no entry in the rig's list of paths.
        if (!controller->activated[t]) continue;
        const std::string& path = controller->targets[t];
        EXPECT_NE(std::find(rig::kActivatedPaths.begin(), rig::kActivatedPaths.end(), path),
                  rig::kActivatedPaths.end())
            << path << " is not a child object of the player's rig";
    }
    // The check runs one way: an event in the file must be known to the rig, but an event of the
    // rig may be absent from the file.
    for (const std::string& name : controller->eventNames)
        EXPECT_NE(std::find(rig::kEvents.begin(), rig::kEvents.end(), name), rig::kEvents.end())
            << name << " is not an event of the player's rig";
}

TEST_F(PlayerAnimationFileTest, BlowsLandInShortWindowsAndTheAreasOpenWhereTheRulesExpectThem) {
    // Every hit area of a technique is on for a few physics steps where the staff sweeps.
    for (const auto& clip : controller->clips) {
        for (const auto& track : clip.active) {
            const std::string& path = controller->targets[static_cast<std::size_t>(track.target)];
            const bool hit =
                std::find(rig::kHitAreas.begin(), rig::kHitAreas.end(), path) != rig::kHitAreas.end();
            if (!hit || path == rig::kHitDownKick) continue;  // the kick stays out until it lands or ends
            for (const auto& w : track.windows) {
                // A window from 0.20 to 0.30 lasts 0.10 and passes, while one of 0.05 is too short
                // and one of 0.15 too long. The small tolerance absorbs the rounding of the
                // subtraction for windows that lie right on a limit.
                EXPECT_GE(w.y - w.x, 0.06f - 1e-4f) << clip.name << " " << path;
                EXPECT_LE(w.y - w.x, 0.12f + 1e-4f) << clip.name << " " << path;
            }
        }
    }
    // Each flourish needs the parry area as well as its own hit area, and it must raise the combo
    // event once, neither zero times nor twice.
    for (const char* s : {"flourishStand", "flourishFront"}) {
        EXPECT_FALSE(Windows(s, rig::kParry).empty()) << s;
        EXPECT_FALSE(Windows(s, rig::kHitFlourish).empty()) << s;
        EXPECT_EQ(EventTimes(s, rig::kFirstCombo).size(), 1u) << s;
    }
    for (const char* s : {"evadeFront", "evadeBack"}) {
        // There must be exactly one window, and it must close before the middle of the clip: in a
        // clip of 0.4 seconds, before 0.2. The fatal size check comes first because the window is
        // then read by index.
        const auto w = Windows(s, rig::kPerfectDodge);
        ASSERT_EQ(w.size(), 1u) << s;
        EXPECT_LT(w[0].y, 0.5f * ClipOf(s).length) << s << ": the perfect dodge rewards an early evade";
        EXPECT_EQ(EventTimes(s, rig::kDodgeForce).size(), 1u) << s;
    }
    // For the spells, it is enough that the area opens at some time; its length is not limited
    // here, as the loop above measures only the areas listed as hit areas.
    EXPECT_FALSE(Windows("ding", rig::kSpellDing).empty());
    EXPECT_FALSE(Windows("solidStone", rig::kSpellSolidStone).empty());
    EXPECT_EQ(EventTimes("solidStone", rig::kStartChange).size(), 1u);
    EXPECT_EQ(EventTimes("jabGuard2", rig::kEnableBoxColl).size(), 1u);
    EXPECT_EQ(EventTimes("death", rig::kDestroyAfterAnimation).size(), 1u);
    // Builds the names normalAttack1 to normalAttack5, so the five states must keep this
    // numbering.
    for (int i = 1; i <= 5; ++i) {
        const std::string s = "normalAttack" + std::to_string(i);
        const auto t = EventTimes(s, rig::kNormalAttackCombo);
        ASSERT_EQ(t.size(), 1u) << s;
        // The next blow opens before the light-attack script may end the blow (0.6 of the clip).
        EXPECT_LT(t[0], 0.6f * ClipOf(s).length) << s;
    }
}

TEST_F(PlayerAnimationFileTest, OneBallIsQuickFourBallsHeavyWithAChargeAndTheSecondGuardIsReachable) {
    // The first technique of each kind lasts between 0.35 and 0.5 seconds, both limits included.
    for (const char* s : {"slash1", "stand1", "jab1"}) {
        EXPECT_GE(ClipOf(s).length, 0.35f) << s;
        EXPECT_LE(ClipOf(s).length, 0.5f) << s;
    }
    // With n at 1 and 2, this compares the first technique with the second and the second with the
    // third, so each further ball must make the clip longer. The four-ball techniques are measured
    // separately below.
    for (const char* base : {"slash", "stand", "jab"})
        for (int n = 1; n < 3; ++n)
            EXPECT_LT(ClipOf(base + std::to_string(n)).length, ClipOf(base + std::to_string(n + 1)).length)
                << base << n;
    // These clips must last from 0.85 to 1.3 seconds. Since a one-ball clip may take 0.5 at the
    // most, even the shortest of these is longer by at least 0.35.
    for (const char* s : {"slash4", "slash5", "stand4", "jab4", "instantStand", "instantJab"}) {
        EXPECT_GE(ClipOf(s).length, 0.85f) << s;
        EXPECT_LE(ClipOf(s).length, 1.3f) << s;
        EXPECT_EQ(EventTimes(s, rig::kQuickCharge).size(), 1u) << s << " charges the staff";
        EXPECT_EQ(EventTimes(s, rig::kEndCharge).size(), 1u) << s;
    }
    // The first guard techniques reopen the parry window, canCombo and the skill keys before the
    // parry script closes its second-combo window at 0.7 of the clip.
    for (const char* s : {"slashGuard1", "standGuard1"}) {
        // A clip of 0.8 seconds gives a limit of 0.56. All three events must come strictly before
        // it, and each of them exactly once.
        const float limit = 0.7f * ClipOf(s).length;
        for (std::string_view e : {rig::kTriggerParryTime, rig::kNextCombo, rig::kNormalAttackCombo}) {
            const auto t = EventTimes(s, e);
            ASSERT_EQ(t.size(), 1u) << s << " " << e;
            EXPECT_LT(t[0], limit) << s << " " << e;
        }
    }
}

// A four-ball technique strikes with its own kind's area, the one the damage multiplier scales by
// five for four balls; the air technique with the air attack's. It opens no other hit area, and
// the strong camera shake of its swing opens with each of its blows.
TEST_F(PlayerAnimationFileTest, FourBallTechniquesStrikeWithTheirKindsMultipliedArea) {
    // Pairs a state with the one hit area it is allowed to open.
    struct FourBall {
        const char* state;
        std::string_view area;
    };
    // The area does not always follow from the name: slash4 is the air technique, so it is paired
    // with the air attack's area, while slash5 is the one paired with the slash area.
    const FourBall techniques[] = {
        {"slash5", rig::kHitSlash}, {"stand4", rig::kHitStand},   {"instantStand", rig::kHitStand},
        {"jab4", rig::kHitJab},     {"instantJab", rig::kHitJab}, {"slash4", rig::kHitDownAtk},
    };
    for (const FourBall& t : techniques) {
        // Adds the state's name to every failure message of this pass, so the checks below need
        // not repeat it.
        SCOPED_TRACE(t.state);
        // An area outside this list would not be scaled by the damage multiplier, so the four
        // balls would bring no extra strength.
        EXPECT_NE(std::find(rig::kMultipliedAreas.begin(), rig::kMultipliedAreas.end(), t.area),
                  rig::kMultipliedAreas.end());
        // One window stands for one blow. An empty list ends the test here, as the checks below
        // would otherwise have nothing to compare.
        const auto blows = Windows(t.state, t.area);
        ASSERT_FALSE(blows.empty()) << "no blow of " << t.area;
        for (std::string_view other : rig::kHitAreas) {
            if (other != t.area) {
                EXPECT_TRUE(Windows(t.state, other).empty()) << "opens " << other;
            }
        }
        // Compares the two lists window by window, so the shake must have as many windows as the
        // blows, with the same opening and closing times. Anyone who retimes a blow in the file
        // has to move its shake along with it.
        EXPECT_EQ(Windows(t.state, rig::kStrongSwing), blows) << "the swing's shake opens with its blows";
        // A struck boss cannot be struck again for a moment: each further blow of the technique
        // comes after it, or it could never land and four balls would take less than three.
        for (std::size_t i = 1; i < blows.size(); ++i)
            EXPECT_GT(blows[i].x - blows[i - 1].x, content::GuangZhiTuning{}.invulnerableDuration)
                << "blow " << i;
    }
    // No other clip shakes the camera so hard: the strong swing belongs to the four-ball ones.
    for (const auto& clip : controller->clips) {
        // Matches the clip's name against the state names, so this relies on the clips of the
        // four-ball techniques being called the same as their states.
        const bool fourBall = std::any_of(std::begin(techniques), std::end(techniques),
                                          [&](const FourBall& t) { return clip.name == t.state; });
        if (fourBall) continue;
        // The mere presence of a track for the strong swing fails here, whatever windows it holds.
        for (const auto& track : clip.active)
            EXPECT_NE(controller->targets[static_cast<std::size_t>(track.target)], rig::kStrongSwing)
                << clip.name;
    }
}

}  // namespace
