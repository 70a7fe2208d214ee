// What the prompts call a pad's controls, per kind of pad, and which kind SDL's types are.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/input/PadPrompt.h"
#include "platform/input/PadType.h"
#include "support/CaseName.h"

namespace {

using platform::PadType;

// One row: the label expected for a control on a pad of the given kind. The control is named as in
// the layout, without the "<Gamepad>/" in front.
struct LabelCase {
    PadType type;
    std::string_view control;
    std::string_view label;
};

// Indexed by the numeric value of PadType when the tests are named, so the order here must follow
// the enum. A row of a kind beyond these four would read past the end.
constexpr const char* kTypeNames[] = {"xbox", "playstation", "nintendo", "generic"};

class PadLabelTable : public ::testing::TestWithParam<LabelCase> {};

// The comparison is byte for byte, so a symbol such as the full-width plus must be the very same
// character in the table and in the labels.
TEST_P(PadLabelTable, NamesTheControlAsThatPadPrintsIt) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(platform::PadControlLabel(c.type, c.control), c.label);
}

// The four face buttons by position on each kind, and the shoulders, triggers and menu buttons.
INSTANTIATE_TEST_SUITE_P(
    Pads, PadLabelTable,
    ::testing::Values(
        LabelCase{PadType::Xbox, "buttonSouth", "A"}, LabelCase{PadType::Xbox, "buttonEast", "B"},
        LabelCase{PadType::Xbox, "buttonWest", "X"}, LabelCase{PadType::Xbox, "buttonNorth", "Y"},
        LabelCase{PadType::Xbox, "rightTrigger", "RT"}, LabelCase{PadType::Xbox, "leftShoulder", "LB"},
        LabelCase{PadType::PlayStation, "buttonSouth", "✕"},
        LabelCase{PadType::PlayStation, "buttonEast", "○"},
        LabelCase{PadType::PlayStation, "buttonWest", "□"},
        LabelCase{PadType::PlayStation, "buttonNorth", "△"},
        LabelCase{PadType::PlayStation, "rightTrigger", "R2"},
        LabelCase{PadType::PlayStation, "start", "OPTIONS"},
        // Nintendo prints its letters the other way round: B sits at the bottom.
        LabelCase{PadType::Nintendo, "buttonSouth", "B"}, LabelCase{PadType::Nintendo, "buttonEast", "A"},
        LabelCase{PadType::Nintendo, "buttonWest", "Y"}, LabelCase{PadType::Nintendo, "buttonNorth", "X"},
        LabelCase{PadType::Nintendo, "rightTrigger", "ZR"}, LabelCase{PadType::Nintendo, "start", "＋"},
        LabelCase{PadType::Generic, "buttonSouth", "南键"},
        LabelCase{PadType::Generic, "buttonNorth", "北键"}, LabelCase{PadType::Generic, "start", "开始键"},
        LabelCase{PadType::PlayStation, "dpad/left", "方向键左"},
        // A control without a prompt of its own is named as the layout names it.
        LabelCase{PadType::Xbox, "paddle1", "paddle1"}),
    [](const auto& info) {
        // GoogleTest needs names that are unique and free of characters like the slash in
        // "dpad/left". The kind goes in front because buttonSouth occurs once for each of the four
        // kinds.
        return testing_support::CamelCaseName(std::string(kTypeNames[static_cast<int>(info.param.type)]) +
                                              " " + std::string(info.param.control));
    });

// One row: a controller type as SDL reports it and the kind it should be sorted into.
struct TypeCase {
    SDL_GameControllerType sdl;
    PadType type;
};

class PadTypeFromSdlTable : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PadTypeFromSdlTable, SortsSdlsTypesIntoTheFourKinds) {
    EXPECT_EQ(platform::PadTypeFromSdl(GetParam().sdl), GetParam().type);
}

// Several SDL types share a kind, and unknown or virtual pads end up as Generic rather than Xbox.
// The tests are named by SDL's enum numbers, which are unique and need no cleaning up.
INSTANTIATE_TEST_SUITE_P(
    Types, PadTypeFromSdlTable,
    ::testing::Values(TypeCase{SDL_CONTROLLER_TYPE_XBOX360, PadType::Xbox},
                      TypeCase{SDL_CONTROLLER_TYPE_XBOXONE, PadType::Xbox},
                      TypeCase{SDL_CONTROLLER_TYPE_PS3, PadType::PlayStation},
                      TypeCase{SDL_CONTROLLER_TYPE_PS4, PadType::PlayStation},
                      TypeCase{SDL_CONTROLLER_TYPE_PS5, PadType::PlayStation},
                      TypeCase{SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, PadType::Nintendo},
                      TypeCase{SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, PadType::Nintendo},
                      TypeCase{SDL_CONTROLLER_TYPE_UNKNOWN, PadType::Generic},
                      TypeCase{SDL_CONTROLLER_TYPE_VIRTUAL, PadType::Generic}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.sdl)); });

// No InputSystem is created here, so there is no pad to ask for its kind and the Xbox labels are
// the fallback. A full binding path and a bare control name are both accepted.
TEST(PadPrompt, TakesBindingPathsAndAnswersForAnXboxPadWithoutAnInputSystem) {
    EXPECT_EQ(platform::PadPrompt("<Gamepad>/buttonSouth"), "A");
    EXPECT_EQ(platform::PadPrompt("buttonWest"), "X");
}

}  // namespace
