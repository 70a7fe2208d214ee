/*
 * Checks how a control path written as text is resolved into controls, and what is reported when
 * it cannot be. Matches are turned back into text with ControlPathOf, so the expectations also
 * show the spelling and order of the result.
 */
#include "platform/input/ControlPath.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

std::vector<std::string> Paths(std::string_view path) {
    std::vector<std::string> out;
    for (const ControlRef& c : ResolveControlPath(path).controls)
        out.push_back(ControlPathOf(c));
    return out;
}

TEST(ControlPathTest, ResolvesNamesWildcardsAndUsages) {
    using ::testing::ElementsAre;
    EXPECT_THAT(Paths("<Keyboard>/1"), ElementsAre("<Keyboard>/1"));
    // Case does not matter in the path; the answer carries the layout's own spelling.
    EXPECT_THAT(Paths("<gamepad>/BUTTONSOUTH"), ElementsAre("<Gamepad>/buttonSouth"));
    EXPECT_THAT(Paths("<Gamepad>/leftStick/up"), ElementsAre("<Gamepad>/leftStick/up"));
    // ElementsAre compares order too: the keyboard's controls come first, then those of the other
    // devices.
    EXPECT_THAT(Paths("*/{Submit}"),
                ElementsAre("<Keyboard>/enter", "<Keyboard>/space", "<Keyboard>/numpadEnter",
                            "<Gamepad>/buttonSouth", "<Joystick>/trigger", "<XRController>/trigger"));
    EXPECT_THAT(Paths("*/{Cancel}"),
                ElementsAre("<Keyboard>/escape", "<Gamepad>/buttonEast", "<XRController>/secondaryButton"));
    EXPECT_THAT(Paths("<XRController>/{Primary2DAxis}"), ElementsAre("<XRController>/thumbstick"));
    // The star may stand inside a name, with more path after it.
    const auto touches = Paths("<Touchscreen>/touch*/position");
    ASSERT_EQ(touches.size(), 10u);
    EXPECT_EQ(touches.front(), "<Touchscreen>/touch0/position");
    EXPECT_EQ(touches.back(), "<Touchscreen>/touch9/position");
}

TEST(ControlPathTest, ReportsWhatIsWrong) {
    struct Row {
        const char* path;
        const char* message;
    };
    // The last row differs from leftStick/up above: the key 1 exists but has no control x beneath
    // it.
    const Row rows[] = {{"buttonSouth", "not a control path"}, {"<Gamepad>/", "not a control path"},
                        {"<Wheel>/x", "unknown device"},       {"Gamepad/x", "must be written <Device> or *"},
                        {"<Gamepad>/{Jump}", "unknown usage"}, {"<Gamepad>/buttonMiddle", "names no control"},
                        {"<Keyboard>/1/x", "names no control"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        const auto resolved = ResolveControlPath(r.path);
        EXPECT_FALSE(resolved.ok());
        EXPECT_THAT(resolved.error, ::testing::HasSubstr(r.message));
    }
}

}  // namespace
}  // namespace platform
