/*
 * Tests how an action map turns control values into the phases started, performed and canceled.
 * The fixture builds one map of five actions, Set() writes a control and runs a frame, and the log
 * collects the phases until Take() empties it. State carries over from one Set() to the next, so
 * the order of the steps within a test matters. The last test builds faulty maps of its own and
 * expects them to be refused.
 */
#include "platform/input/InputActionMap.h"

#include <gmock/gmock.h>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A small definition of made-up actions, driven through virtual input.
class InputActionMapTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        map = &asset.AddActionMap("Test");
        fire = &map->AddAction("Fire", ActionType::Button);
        special = &map->AddAction("Special", ActionType::Button);
        steer = &map->AddAction("Steer", ActionType::Value, "Vector2");
        aim = &map->AddAction("Aim", ActionType::PassThrough, "Axis");
        // The empty argument is the place where Steer and Aim name their value type; the hold with
        // its own duration and press point comes after it.
        charge = &map->AddAction("Charge", ActionType::Button, {}, "Hold(duration=1.5,pressPoint=0.8)");
        // K is bound here and again in the composite for Special, so the two actions compete for
        // one key.
        map->AddBinding("<Keyboard>/k", "Fire");
        map->AddBinding("<Gamepad>/leftTrigger", "Fire");
        map->AddComposite("OneModifier", "Shift K", "Special")
            .With("modifier", "<Keyboard>/leftCtrl")
            .With("binding", "<Keyboard>/k");
        map->AddComposite("2DVector", "Arrows", "Steer")
            .With("up", "<Keyboard>/t")
            .With("down", "<Keyboard>/g")
            .With("left", "<Keyboard>/f")
            .With("right", "<Keyboard>/v");
        map->AddBinding("<Gamepad>/rightStick", "Steer");
        map->AddBinding("<Mouse>/position/x", "Aim");
        map->AddBinding("<Gamepad>/rightTrigger", "Charge");
        for (InputAction* a : {fire, special, steer, aim, charge})
            log.Listen(*a);
        map->Enable();
        Frame();
    }
    // The frame makes the actions see the new value. A failed ASSERT leaves only this helper, not
    // the test that called it.
    void Set(std::string_view path, float value) {
        ASSERT_TRUE(system->SetValue(path, value));
        Frame();
    }

    InputActionAsset asset{"Test"};
    InputActionMap* map = nullptr;
    InputAction *fire = nullptr, *special = nullptr, *steer = nullptr, *aim = nullptr, *charge = nullptr;
    PhaseLog log;
};

TEST_F(InputActionMapTest, TheSharedButtonRuleHoldsForAnyActions) {
    // With the modifier down first, K belongs to Special and Fire stays silent.
    Set("<Keyboard>/leftCtrl", 1);
    Set("<Keyboard>/k", 1);
    EXPECT_THAT(log.Take(), ElementsAre("Special:started", "Special:performed"));
    Set("<Keyboard>/k", 0);
    // Special has already ended with K, so letting go of the modifier adds no phase.
    Set("<Keyboard>/leftCtrl", 0);
    EXPECT_THAT(log.Take(), ElementsAre("Special:canceled"));
    // Now K comes first and Fire takes it. The modifier pressed later does not hand the key over
    // to Special, so only Fire's phases are logged.
    Set("<Keyboard>/k", 1);
    Set("<Keyboard>/leftCtrl", 1);
    Set("<Keyboard>/k", 0);
    EXPECT_THAT(log.Take(), ElementsAre("Fire:started", "Fire:performed", "Fire:canceled"));
}

TEST_F(InputActionMapTest, ButtonsPressAtThePressPointAndReleaseBelowThreeQuartersOfIt) {
    struct Row {
        float trigger;
        std::vector<std::string> phases;
    };
    // With the press point at 0.5 the release point is 0.75 * 0.5 = 0.375. So 0.4 still holds and
    // 0.36 lets go, while 0.45 on the way back up is not yet a press. Each row starts from the
    // state the row before it left.
    const std::vector<Row> rows = {{0.3f, {}},
                                   {0.5f, {"Fire:started", "Fire:performed"}},
                                   {0.4f, {}},
                                   {0.36f, {"Fire:canceled"}},
                                   {0.45f, {}},
                                   {1.0f, {"Fire:started", "Fire:performed"}},
                                   {0.0f, {"Fire:canceled"}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.trigger);
        Set("<Gamepad>/leftTrigger", r.trigger);
        EXPECT_EQ(log.Take(), r.phases);
    }
}

TEST_F(InputActionMapTest, ValueActionsPerformOnEveryChangeAndTheStrongestBindingDrives) {
    Set("<Keyboard>/v", 1);
    EXPECT_THAT(log.Take(), ElementsAre("Steer:started", "Steer:performed"));
    Set("<Gamepad>/rightStick/y", 0.3f);  // weaker than the key: the key still drives
    EXPECT_THAT(log.Take(), IsEmpty());
    // Up joins right, and the action is already running, so it performs again without a second
    // start. The composite keeps the diagonal at length 1, hence 0.7071 on each axis rather than
    // 1.
    Set("<Keyboard>/t", 1);
    EXPECT_THAT(log.Take(), ElementsAre("Steer:performed"));
    EXPECT_NEAR(steer->ReadValue<Vec2>().x, 0.7071f, 1e-3f);
    Set("<Keyboard>/t", 0);
    Set("<Keyboard>/v", 0);
    log.Take();
    // The stick has stayed at 0.3 all along and takes over once the keys are up, with no new write
    // to it.
    EXPECT_NEAR(steer->ReadValue<Vec2>().y, 0.3f, 1e-4f);
    Set("<Gamepad>/rightStick/y", 0);
    EXPECT_THAT(log.Take(), ElementsAre("Steer:canceled"));
}

TEST_F(InputActionMapTest, PassThroughReportsEveryChange) {
    std::vector<float> values;
    aim->performed.Add([&](const CallbackContext& c) { values.push_back(c.ReadValue<float>()); });
    Set("<Mouse>/position/x", 100);
    // For a pass-through action, going back to 0 is one more change and performs; Steer reports
    // canceled there.
    Set("<Mouse>/position/x", 0);
    Set("<Mouse>/position/x", 30);
    EXPECT_THAT(values, ElementsAre(100.0f, 0.0f, 30.0f));
    EXPECT_THAT(log.Take(), ElementsAre("Aim:performed", "Aim:performed", "Aim:performed"));
    // Disabling ends an action that still has a value, here the 30 written last.
    map->Disable();
    EXPECT_THAT(log.Take(), ElementsAre("Aim:canceled"));
}

TEST_F(InputActionMapTest, HoldTakesItsParameters) {
    // Enough for the trigger bound to Fire to press, but below the 0.8 this action asks for.
    Set("<Gamepad>/rightTrigger", 0.7f);
    EXPECT_THAT(log.Take(), IsEmpty());
    Set("<Gamepad>/rightTrigger", 0.9f);
    EXPECT_THAT(log.Take(), ElementsAre("Charge:started"));
    // 1.4 s is short of the 1.5 s duration; the 0.1 s after it completes the hold.
    Frame(1.4);
    EXPECT_THAT(log.Take(), IsEmpty());
    Frame(0.1);
    EXPECT_THAT(log.Take(), ElementsAre("Charge:performed"));
}

TEST_F(InputActionMapTest, ContextsNameTheirControl) {
    std::vector<std::string> paths;
    fire->started.Add([&](const CallbackContext& c) { paths.push_back(c.ControlPath()); });
    Set("<Gamepad>/leftTrigger", 1);
    // Fire has to end first: while it is held, the key would not start it a second time.
    Set("<Gamepad>/leftTrigger", 0);
    Set("<Keyboard>/k", 1);
    EXPECT_THAT(paths, ElementsAre("<Gamepad>/leftTrigger", "<Keyboard>/k"));
}

TEST(InputActionMapDefinitionTest, DefinitionErrorsAreCaughtWhenFirstEnabled) {
    // Each function puts one mistake into a map that is otherwise sound and has the single action
    // A.
    struct Row {
        std::function<void(InputActionMap&)> define;
        const char* message;
    };
    const Row rows[] = {
        {[](InputActionMap& m) { m.AddBinding("<Keyboard>/a", "Missing"); }, "no action named 'Missing'"},
        {[](InputActionMap& m) { m.AddBinding("<Keyboard>/nothing", "A"); }, "names no control"},
        {[](InputActionMap& m) { m.AddComposite("Triangle", "x", "A").With("up", "<Keyboard>/a"); },
         "unknown composite type"},
        {[](InputActionMap& m) { m.AddComposite("OneModifier", "x", "A").With("up", "<Keyboard>/a"); },
         "'up' is not a part"},
        {[](InputActionMap& m) { m.AddComposite("OneModifier", "x", "A").With("binding", "<Keyboard>/a"); },
         "lacks parts"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        // A new map for every row, so that one mistake cannot hide the next.
        InputActionMap map("Broken");
        map.AddAction("A", ActionType::Button);
        r.define(map);
        try {
            map.Enable();
            // Reached only when Enable() returns normally. It records the failure and lets the
            // remaining rows run.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(r.message));
            // The message opens with the map's name, which tells the reader which definition to
            // look at.
            EXPECT_THAT(e.what(), StartsWith("map 'Broken'"));
        }
    }
    // A bad interaction is caught earlier than the mistakes above: AddAction itself throws, before
    // any Enable().
    EXPECT_THROW(InputActionMap("x").AddAction("A", ActionType::Button, {}, "Tap"), std::invalid_argument);
}

}  // namespace
}  // namespace platform::testing
