/*
 * Feeds JSON text to the animator controller parser and checks both what comes out and how a
 * refusal is worded. Good files are read back field by field. Bad ones come from two tables, one
 * for files in general and one for state timings, where each row gives a faulty text and the error
 * expected for it. State scripts have to be in the static registry before a file naming them is
 * parsed, so the tests that need them register first and unregister afterwards. The last tests go
 * to the file system, through the directory check and the single-file loader.
 */
#include "platform/animation/ControllerLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/StateScriptRegistry.h"
#include "support/TestPaths.h"

namespace platform {
namespace {

// The directory check below runs over this whole folder and expects bad.json to be its only faulty
// file, so adding another one here changes the error counts.
const std::filesystem::path kData = platform::testing::TestSourceDir("platform/animation") / "data";

// Declares no timings, so a state that carries only this script may not set any.
class Nothing : public StateScript {};

// A small valid file; each error case changes one thing in it.
std::string Base(std::string_view clips, std::string_view states, std::string_view extra = "") {
    // The array brackets belong to this frame, so callers pass bare elements, separated by commas
    // when there are several. Those elements can rely on the trigger "attack", the float "speed",
    // the bones "hip" and "arm" and the pose "ready"; renaming one of these breaks the cases that
    // refer to it.
    return std::string(R"({
      "parameters": [{"name": "attack", "type": "trigger"}, {"name": "speed", "type": "float"}],
      "figure": {"bones": [{"name": "hip"}, {"name": "arm", "parent": "hip", "length": 4}],
                 "parts": [{"bone": "arm", "capsule": {"from": [0, 0], "to": [4, 0], "radius": 1}}],
                 "poses": {"ready": {"angles": {"arm": 10}}}},
      "clips": [)") +
           std::string(clips) + R"(],
      "layers": [{"name": "Base", "states": [)" +
           std::string(states) + "]}]" + std::string(extra) + "}";
}

constexpr const char* kClip = R"({"name": "slash", "length": 0.5, "pose": [[0, "ready"]]})";
// The trigger leads from idle to slash, and slash returns by exit time alone after one full pass.
// Cases that swap the clips keep the name "slash", because the second state plays it.
constexpr const char* kStates =
    R"({"name": "idle", "transitions": [{"to": "slash", "conditions": [{"trigger": "attack"}]}]},
       {"name": "slash", "clip": "slash", "transitions": [{"to": "idle", "exitTime": 1}]})";

TEST(ControllerLoaderTest, ReadsAGoodFile) {
    // Without this the script name in the text below would be refused as unregistered.
    StateScriptRegistry::Register<Nothing>("Nothing");
    const std::string text = R"({
      "parameters": [{"name": "on", "type": "bool", "default": true}, {"name": "n", "type": "int", "default": 3}],
      "figure": {"bones": [{"name": "hip", "angle": 90, "offset": [0, 10]}, {"name": "arm", "parent": "hip", "length": 4}],
                 "parts": [{"bone": "hip", "polygon": [[0, 0], [1, 0], [1, 1]], "color": "#FF000080", "order": 2},
                           {"bone": "arm", "ellipse": {"radii": [1, 2]}, "color": "#00FF00", "alpha": 0.5}],
                 "poses": {"up": {"angles": {"arm": 30}, "root": [0, 1]}}},
      "clips": [{"name": "a", "length": 2, "loop": true, "pose": [[0, "up"]],
                 "active": {"hit/a": [[0.5, 1]]}, "color": {".": [[0, "#FFFFFF", 0.5]]},
                 "events": [[0, "I", 6], [1, "F", 0.5], [2, "S", "x"], [2, "N"]]}],
      "layers": [{"name": "Base", "states": [{"name": "s", "clip": "a", "scripts": ["Nothing"],
                   "transitions": [{"to": "s", "conditions": [{"int": "n", "greater": 2}], "duration": 0.2}]}]},
                 {"name": "Top", "weight": 0.25, "states": [{"name": "e"}]}]
    })";
    // The text is passed in, and the path supplies the controller's name: folder and extension are
    // dropped, which leaves "hero".
    ControllerLoadResult result = ParseAnimatorController("dir/hero.json", text);
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    const AnimatorController& c = *result.controller;
    EXPECT_EQ(c.name, "hero");
    EXPECT_TRUE(c.parameters[0].defaultBool);
    EXPECT_EQ(c.parameters[1].defaultInt, 3);
    ASSERT_EQ(c.clips.size(), 1u);
    const AnimationClip& clip = c.clips[0];
    ASSERT_EQ(clip.events.size(), 4u);
    // The type of an event's third element picks the field: 6 goes to the int, 0.5 to the float
    // and "x" to the string. The fourth event has no third element. Two events may share a time,
    // and time 2, the very end of the clip, is still inside it.
    EXPECT_EQ(clip.events[0].intParameter, 6);
    EXPECT_FLOAT_EQ(clip.events[1].floatParameter, 0.5f);
    EXPECT_EQ(clip.events[2].stringParameter, "x");
    EXPECT_EQ(c.eventNames[static_cast<std::size_t>(clip.events[3].name)], "N");
    // One list of target paths serves the whole controller, here the path under "active" first and
    // then the one under "color". The flags in activated run parallel to it: 1 for "hit/a", which
    // an active track switches, and 0 for ".", which is only coloured.
    EXPECT_EQ(c.targets, (std::vector<std::string>{"hit/a", "."}));
    EXPECT_EQ(c.activated, (std::vector<std::uint8_t>{1, 0}));
    // The key's colour has no alpha digits; its third element, 0.5, supplies the alpha.
    EXPECT_FLOAT_EQ(clip.color[0].keys[0].value.a, 0.5f);
    // The mask holds the arm and the root, not the hip.
    EXPECT_EQ(clip.poseMask, (std::vector<std::uint8_t>{0, 1, 1, 1}));
    ASSERT_TRUE(c.figure);
    EXPECT_EQ(c.figure->bones[1].restOffset, Vec2(0.0f, 0.0f));
    EXPECT_EQ(c.figure->parts.size(), 2u);
    EXPECT_EQ(c.figure->parts[0].bone, 1);  // sorted by order: the ellipse (0) before the polygon (2)
    // An ellipse is stored as a polygon of 16 corners, so both forms of part end up as point
    // lists.
    EXPECT_EQ(c.figure->parts[0].points.size(), 16u);
    EXPECT_FLOAT_EQ(c.figure->parts[0].color.a, 0.5f);
    // The last two digits of #FF000080 are the alpha: 0x80 is 128 of 255. The ellipse above gets
    // its 0.5 from the separate "alpha" field instead.
    EXPECT_NEAR(c.figure->parts[1].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.layers[1].defaultWeight, 0.25f);
    EXPECT_EQ(c.layers[0].states[0].scripts, std::vector<std::string>{"Nothing"});
    // The registry outlives the test, so the name is taken out again for the tests that follow.
    StateScriptRegistry::Unregister("Nothing");
}

TEST(ControllerLoaderTest, ABoneWithoutOffsetSitsAtItsParentsTip) {
    // The hip has no length here, so its tip coincides with its joint and the arm's offset is
    // zero. That alone would not show the rule, hence the second file, where a parent 3 long puts
    // its child at (3, 0).
    ControllerLoadResult result = ParseAnimatorController("f.json", Base(kClip, kStates));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    EXPECT_EQ(result.controller->figure->bones[1].restOffset, Vec2(0.0f, 0.0f));
    ControllerLoadResult chained = ParseAnimatorController(
        "g.json", R"({"figure": {"bones": [{"name": "a", "length": 3}, {"name": "b", "parent": "a"}]},
                     "layers": [{"name": "L", "states": [{"name": "s"}]}]})");
    ASSERT_TRUE(chained.ok()) << chained.error->ToString();
    EXPECT_EQ(chained.controller->figure->bones[1].restOffset, Vec2(3.0f, 0.0f));
}

// One faulty file with the refusal it must get. The title becomes part of the test's name, so it
// must be unique within the table and hold only letters, digits and underscores.
struct BadCase {
    const char* title;
    std::string text;
    // Compared whole, as the field is: "file" for text that is not valid JSON at all, otherwise
    // the clip, state or section at fault.
    const char* location;
    // The path from the location down to the value, with list positions counted from 0: pose[0][1]
    // is the second element of the first pose key. In "color..[0][1]" the first dot separates and
    // the second is the target path "." itself. It is empty where no field can be named.
    const char* field;
    // Only searched for within the message, so the wording around it may change.
    const char* message;
};

// GoogleTest finds this through the type's namespace, so it has to stay beside BadCase; without it
// a failing case would be shown as a dump of its bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.title;
}

class ControllerLoaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ControllerLoaderErrors, NameTheFileTheLocationAndTheField) {
    const BadCase& c = GetParam();
    ControllerLoadResult result = ParseAnimatorController("hero.json", c.text);
    // This check and the next stop the test on failure, since the lines after them read through
    // the error.
    ASSERT_FALSE(result.ok());
    ASSERT_TRUE(result.error);
    const AnimationLoadError& e = *result.error;
    EXPECT_EQ(e.file, "hero.json");
    EXPECT_EQ(e.location, c.location);
    EXPECT_EQ(e.field, c.field);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    // The text form must carry the file name too, not just the separate field.
    EXPECT_NE(e.ToString().find("hero.json: "), std::string::npos);
}

// The later rows probe numbers that JSON can hold and the fields cannot. 4294967296 is 2 to the
// 32nd, which would wrap to 0 in a 32-bit int, and 18446744073709551615 would wrap to -1. 1e39
// lies past the largest float, about 3.4e38, while 1e38 fits a float and is still too large for a
// speed. A speed of 101 or a clip length of 61 stores without trouble and fails on the field's own
// range. Among the earlier rows, the event at 0.6 is refused because its clip lasts 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerLoaderErrors,
    ::testing::Values(
        BadCase{"MissingClip", Base(kClip, R"({"name": "idle", "clip": "slsh"})"),
                "layer \"Base\" state \"idle\"", "clip", "unknown clip \"slsh\""},
        BadCase{
            "UnknownState",
            Base(
                kClip,
                R"({"name": "idle", "transitions": [{"to": "jump", "conditions": [{"trigger": "attack"}]}]})"),
            "layer \"Base\" state \"idle\"", "transitions[0].to", "unknown state \"jump\""},
        BadCase{
            "TypeMismatch",
            Base(
                kClip,
                R"({"name": "idle", "transitions": [{"to": "idle", "conditions": [{"bool": "speed", "equals": true}]}]})"),
            "layer \"Base\" state \"idle\"", "transitions[0].conditions[0].bool", "is a float, not a bool"},
        BadCase{
            "UnknownParameter",
            Base(
                kClip,
                R"({"name": "idle", "transitions": [{"to": "idle", "conditions": [{"trigger": "atack"}]}]})"),
            "layer \"Base\" state \"idle\"", "transitions[0].conditions[0].trigger",
            "unknown parameter \"atack\""},
        BadCase{"UnknownPose", Base(R"({"name": "slash", "length": 0.5, "pose": [[0, "redy"]]})", kStates),
                "clip \"slash\"", "pose[0][1]", "unknown pose \"redy\""},
        BadCase{"KeyTypo", Base(R"({"name": "slash", "length": 0.5, "loops": true})", kStates),
                "clip \"slash\"", "loops", "unknown key"},
        BadCase{"StateKeyTypo", Base(kClip, R"({"name": "idle", "transitons": []})"),
                "layer \"Base\" state \"idle\"", "transitons", "unknown key"},
        BadCase{"BadJson", "{\"layers\": [", "file", "", "not valid JSON"},
        BadCase{"UnregisteredScript", Base(kClip, R"({"name": "idle", "scripts": ["NoSuchScript"]})"),
                "layer \"Base\" state \"idle\"", "scripts[0]", "unregistered state script \"NoSuchScript\""},
        BadCase{"EventOutsideClip",
                Base(R"({"name": "slash", "length": 0.5, "events": [[0.6, "Hit"]]})", kStates),
                "clip \"slash\"", "events[0][0]", "outside the clip"},
        BadCase{
            "KeysOutOfOrder",
            Base(R"({"name": "slash", "length": 0.5, "pose": [[0.3, "ready"], [0.1, "ready"]]})", kStates),
            "clip \"slash\"", "pose[1][0]", "before the previous key"},
        BadCase{"BadTrackPath",
                Base(R"({"name": "slash", "length": 0.5, "active": {"hit//slash": [[0, 0.1]]}})", kStates),
                "clip \"slash\"", "active.hit//slash", "not a child path"},
        BadCase{"TransitionWithoutCondition",
                Base(kClip, R"({"name": "idle", "transitions": [{"to": "idle"}]})"),
                "layer \"Base\" state \"idle\"", "transitions[0]", "needs conditions or an exit time"},
        BadCase{"ToSelfOutsideAnyState",
                Base(kClip,
                     R"({"name": "idle", "transitions": [{"to": "idle", "exitTime": 1, "toSelf": false}]})"),
                "layer \"Base\" state \"idle\"", "transitions[0].toSelf", "unknown key"},
        BadCase{
            "ConcavePolygon",
            R"({"figure": {"bones": [{"name": "a"}], "parts": [{"bone": "a", "polygon": [[0,0],[4,0],[1,1],[0,4]]}]},
                    "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
            "figure", "parts[0].polygon", "not convex"},
        BadCase{
            "UnknownParentBone",
            R"({"figure": {"bones": [{"name": "a", "parent": "b"}]}, "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
            "figure", "bones[0].parent", "unknown bone \"b\""},
        BadCase{"BadParameterType", R"({"parameters": [{"name": "p", "type": "double"}], "layers": []})",
                "parameters", "[0].type", "not one of trigger"},
        BadCase{"BadColour",
                Base(R"({"name": "slash", "length": 0.5, "color": {".": [[0, "red"]]}})", kStates),
                "clip \"slash\"", "color..[0][1]", "not a colour"},
        // Values that parse but could not work: each is refused by its field.
        BadCase{"ClipLengthBeyondAFloat", Base(R"({"name": "slash", "length": 1e308})", kStates),
                "clip \"slash\"", "length", "1e+308 is too large"},
        BadCase{"ClipLengthBeyondAMinute", Base(R"({"name": "slash", "length": 61})", kStates),
                "clip \"slash\"", "length", "outside 0.001 to 60 s"},
        BadCase{"ClipLengthBelowAMillisecond", Base(R"({"name": "slash", "length": 0.00001})", kStates),
                "clip \"slash\"", "length", "outside 0.001 to 60 s"},
        BadCase{"SpeedOfAFloatsRange", Base(kClip, R"({"name": "idle", "clip": "slash", "speed": 1e38})"),
                "layer \"Base\" state \"idle\"", "speed", "1e+38 is too large"},
        BadCase{"SpeedAboveAHundred", Base(kClip, R"({"name": "idle", "clip": "slash", "speed": 101})"),
                "layer \"Base\" state \"idle\"", "speed", "outside 0 to 100"},
        BadCase{"IntDefaultOfTwoToThe63",
                R"({"parameters": [{"name": "combo", "type": "int", "default": 9223372036854775808}],
                    "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
                "parameters", "[0].default", "9223372036854775808 is too large"},
        BadCase{"IntDefaultOfMinusTwoToThe63",
                R"({"parameters": [{"name": "combo", "type": "int", "default": -9223372036854775808}],
                    "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
                "parameters", "[0].default", "is too large"},
        BadCase{"FloatDefaultBeyondAFloat",
                R"({"parameters": [{"name": "v", "type": "float", "default": 1e39}],
                    "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
                "parameters", "[0].default", "is too large"},
        BadCase{"IntConditionBeyondAnInt",
                R"({"parameters": [{"name": "n", "type": "int"}],
                    "layers": [{"name": "L", "states": [{"name": "s", "transitions":
                        [{"to": "s", "conditions": [{"int": "n", "greater": 4294967296}]}]}]}]})",
                "layer \"L\" state \"s\"", "transitions[0].conditions[0].greater", "4294967296 is too large"},
        BadCase{"EventIntArgumentBeyondAnInt",
                Base(R"({"name": "slash", "length": 0.5, "events": [[0.1, "Hit", 4294967296]]})", kStates),
                "clip \"slash\"", "events[0][2]", "4294967296 is too large"},
        BadCase{
            "PartOrderBeyondAnInt",
            R"({"figure": {"bones": [{"name": "a"}], "parts": [{"bone": "a", "ellipse": {"radii": [1, 1]}, "order": 18446744073709551615}]},
                    "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
            "figure", "parts[0].order", "is too large"},
        BadCase{
            "PoseWithoutFigure",
            R"({"clips": [{"name": "c", "length": 1, "pose": [[0, "p"]]}], "layers": [{"name": "L", "states": [{"name": "s"}]}]})",
            "clip \"c\"", "pose", "need a \"figure\""}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.title); });

// ---- Timings: the fractions of a pass a state's scripts act at -------------------------------------

// Acts at two named fractions of its state.
class Timed : public StateScript {
  public:
    // Registering the class records these names, and a state that carries the script must then
    // give a fraction for every one of them.
    static constexpr std::array<std::string_view, 2> kTimings = {"open", "end"};
};
// Acts at one fraction, named like one of Timed's.
class AlsoTimed : public StateScript {
  public:
    // Shares "end" with Timed, so a state carrying both has three declared names but only two
    // fractions to give.
    static constexpr std::array<std::string_view, 1> kTimings = {"end"};
};

// A slash state carrying `scripts` and the `timings` object (left out when empty).
std::string TimedSlash(std::string_view scripts, std::string_view timings) {
    // Both arguments are pasted in as raw JSON, so a case can hand over a value of the wrong type,
    // such as an array for the timings.
    std::string state = R"({"name": "slash", "clip": "slash", "scripts": )" + std::string(scripts);
    // Leaving the field out is a different input from passing {}, which writes a timings object
    // with nothing in it.
    if (!timings.empty()) state += R"(, "timings": )" + std::string(timings);
    return Base(kClip, state + "}");
}

class ControllerLoaderTimings : public ::testing::Test {
  protected:
    // Runs once for each suite built on this fixture, the parameterised one below included, so the
    // scripts are registered and removed again around each of them.
    static void SetUpTestSuite() {
        StateScriptRegistry::Register<Timed>("Timed");
        StateScriptRegistry::Register<AlsoTimed>("AlsoTimed");
        StateScriptRegistry::Register<Nothing>("Nothing");
    }
    static void TearDownTestSuite() {
        StateScriptRegistry::Unregister("Timed");
        StateScriptRegistry::Unregister("AlsoTimed");
        StateScriptRegistry::Unregister("Nothing");
    }
};

TEST_F(ControllerLoaderTimings, AStateKeepsTheFractionsItsScriptsReadByName) {
    ControllerLoadResult result = ParseAnimatorController(
        "hero.json", TimedSlash(R"(["Timed", "AlsoTimed"])", R"({"open": 0, "end": 1})"));
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    const AnimatorState& state = result.controller->layers[0].states[0];
    ASSERT_EQ(state.timings.size(), 2u);
    // Both bounds of a pass are allowed; the two scripts share "end".
    const StateTiming* open = FindStateTiming(state.timings, "open");
    const StateTiming* end = FindStateTiming(state.timings, "end");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_FLOAT_EQ(open->fraction, 0.0f);
    EXPECT_FLOAT_EQ(end->fraction, 1.0f);

    // The result is compared with EXPECT_EQ, because EXPECT_FLOAT_EQ would let through a value up
    // to 4 float steps away.
    ControllerLoadResult exact =
        ParseAnimatorController("hero.json", TimedSlash(R"(["Timed"])", R"({"open": 0.6, "end": 0.95})"));
    ASSERT_TRUE(exact.ok()) << exact.error->ToString();
    // The same float as the number written in code, so a move keeps its frame.
    EXPECT_EQ(FindStateTiming(exact.controller->layers[0].states[0].timings, "end")->fraction, 0.95f);
}

TEST_F(ControllerLoaderTimings, TheRegistryKeepsTheNamesAScriptDeclares) {
    EXPECT_EQ(StateScriptRegistry::Timings("Timed"), (std::vector<std::string>{"open", "end"}));
    EXPECT_TRUE(StateScriptRegistry::Timings("Nothing").empty());
    // An unknown name gives an empty list as well, so the result alone cannot tell an unregistered
    // script from one without timings.
    EXPECT_TRUE(StateScriptRegistry::Timings("NoSuchScript").empty());
}

// One fault in the scripts or timings of the slash state. The location is not listed, since the
// test expects the same state each time.
struct TimingCase {
    const char* title;
    // A JSON array as text, brackets included.
    const char* scripts;
    const char* timings;  // "" leaves the field out
    const char* field;
    const char* message;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.title;
}

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in a second copy of that base.
class ControllerLoaderTimingErrors : public ControllerLoaderTimings,
                                     public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ControllerLoaderTimingErrors, NameTheFileTheStateAndTheFraction) {
    const TimingCase& c = GetParam();
    ControllerLoadResult result = ParseAnimatorController("hero.json", TimedSlash(c.scripts, c.timings));
    ASSERT_FALSE(result.ok());
    ASSERT_TRUE(result.error);
    const AnimationLoadError& e = *result.error;
    EXPECT_EQ(e.file, "hero.json");
    EXPECT_EQ(e.location, "layer \"Base\" state \"slash\"");
    EXPECT_EQ(e.field, c.field);
    EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
}

// A name that a script declares and the state lacks is missing; a name in the state that none of
// its scripts declares is unknown. MisspeltName has both faults, as "ned" is there and "end" is
// not, and the unknown name must be the one reported, which points at the typo. With no timings at
// all, the first declared name, "open", is reported. -0.1 and 1.5 fall outside the range, whose
// bounds are themselves allowed, while 1e39 is refused for its size.
INSTANTIATE_TEST_SUITE_P(
    Table, ControllerLoaderTimingErrors,
    ::testing::Values(
        TimingCase{"NoTimingsAtAll", R"(["Timed"])", "", "timings.open",
                   "missing: state script \"Timed\" acts at it"},
        TimingCase{"OneMissing", R"(["Timed"])", R"({"open": 0.5})", "timings.end",
                   "missing: state script \"Timed\" acts at it"},
        TimingCase{"MissingForTheSecondScript", R"(["Nothing", "AlsoTimed"])", R"({})", "timings.end",
                   "missing: state script \"AlsoTimed\" acts at it"},
        TimingCase{"NotANumber", R"(["Timed"])", R"({"open": "0.5", "end": 0.9})", "timings.open",
                   "expected a number"},
        TimingCase{"NotAnObject", R"(["Timed"])", R"([0.5, 0.9])", "timings", "expected an object"},
        TimingCase{"BelowTheStart", R"(["Timed"])", R"({"open": -0.1, "end": 0.9})", "timings.open",
                   "the fraction -0.1 is outside 0 to 1"},
        TimingCase{"BeyondTheEnd", R"(["Timed"])", R"({"open": 0.5, "end": 1.5})", "timings.end",
                   "the fraction 1.5 is outside 0 to 1"},
        TimingCase{"BeyondAFloat", R"(["Timed"])", R"({"open": 0.5, "end": 1e39})", "timings.end",
                   "is too large"},
        TimingCase{"MisspeltName", R"(["Timed"])", R"({"open": 0.5, "ned": 0.9})", "timings.ned",
                   "unknown timing"},
        TimingCase{"NoScriptReadsIt", R"(["Nothing"])", R"({"end": 0.9})", "timings.end", "unknown timing"}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.title); });

TEST(ControllerLoaderTest, CheckAnimationAssetsReportsOneErrorPerBadFile) {
    // The good file adds nothing to the list, so one entry means one faulty file, named without
    // its folder.
    std::vector<AnimationLoadError> errors = CheckAnimationAssets(kData);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "bad.json");
    EXPECT_EQ(errors[0].location, "layer \"Base\" state \"idle\"");
    EXPECT_EQ(errors[0].field, "clip");

    // A folder that does not exist yields an error of its own; an empty list would look like a
    // clean result.
    std::vector<AnimationLoadError> missing = CheckAnimationAssets(kData / "nowhere");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].message.find("directory"), std::string::npos);
}

TEST(ControllerLoaderTest, CheckAnimationAssetsNamesEveryRequiredFileThatIsMissing) {
    // Names are given without the extension, and the errors carry it.
    const std::string_view required[] = {"good", "hero", "villain"};
    std::vector<AnimationLoadError> errors = CheckAnimationAssets(kData, required);
    // Two missing files and one faulty one. The missing ones come first, in the order they were
    // asked for, and "good" is found and so adds nothing.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].file, "hero.json");
    EXPECT_EQ(errors[0].location, "file");
    EXPECT_NE(errors[0].message.find("missing"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[1].file, "villain.json");
    EXPECT_EQ(errors[2].file, "bad.json") << "the files that are there are still checked";
}

TEST(ControllerLoaderTest, AMissingFileIsAnError) {
    ControllerLoadResult result = LoadAnimatorController(kData / "absent.json");
    ASSERT_FALSE(result.ok());
    // Only the last part of the path is kept.
    EXPECT_EQ(result.error->file, "absent.json");
    EXPECT_NE(result.error->message.find("cannot read"), std::string::npos);

    // A device in the asset folder would be read without end; it is refused unread.
    ControllerLoadResult device = LoadAnimatorController("/dev/zero");
    ASSERT_FALSE(device.ok());
    // A message different from the absent file's shows that the kind of file was checked, not that
    // a read failed.
    EXPECT_NE(device.error->message.find("not a regular file"), std::string::npos) << device.error->message;
}

}  // namespace
}  // namespace platform
