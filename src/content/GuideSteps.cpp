/*
 * Holds the lesson's script as a constant table, one row per step, and turns a row into the text
 * the player reads. A step and a device pick a text id, Tr gives the text in use, and the
 * placeholders in braces are replaced by the names of the bound controls. Nothing is cached here,
 * so each call looks up text and bindings afresh.
 */
#include "content/GuideSteps.h"

#include <algorithm>
#include <string_view>

#include "shell/PlayerBindings.h"
#include "shell/text/Texts.h"

namespace content {
namespace {

// In a line, "{Jump}" names the control bound to the action on the line's device, "{key:Flower}"
// the keyboard key whatever the device.
constexpr std::string_view kKeyboardToken = "key:";

// Fills the gamepad slot of the one-, three- and four-ball steps, so a change here alters all
// three.
constexpr TextId kNoGamepadBall = TextId::GuideNoPadBalls;

// Rows are found by position, so they must keep the order of GuideStep, and each row's lines the
// order of GuideDevice. A missing row would still compile and leave a zeroed entry at the end.
// Rows that stop after the lines keep the defaults: queue as it is, row size 0, no blows.
constexpr std::array<GuideStepInfo, kGuideStepCount> kSteps = {{
    {TextId::GuideMoveAndRunTitle,
     {TextId::GuideMoveAndRunKeys, TextId::GuideMoveAndRunPad, TextId::GuideMoveAndRunTouch}},
    {TextId::GuideJumpTitle, {TextId::GuideJumpKeys, TextId::GuideJumpPad, TextId::GuideJumpTouch}},
    {TextId::GuideEvadeTitle, {TextId::GuideEvadeKeys, TextId::GuideEvadePad, TextId::GuideEvadeTouch}},
    {TextId::GuidePerfectDodgeTitle,
     {TextId::GuidePerfectDodgeKeys, TextId::GuidePerfectDodgePad, TextId::GuidePerfectDodgeTouch},
     GuideBalls::AsItIs,
     0,
     true},
    {TextId::GuideNormalChainTitle,
     {TextId::GuideNormalChainKeys, TextId::GuideNormalChainPad, TextId::GuideNormalChainTouch}},
    {TextId::GuideOneBallTitle,
     {TextId::GuideOneBallKeys, kNoGamepadBall, TextId::GuideOneBallTouch},
     GuideBalls::ChosenSet,
     3},
    {TextId::GuideThreeBallsTitle,
     {TextId::GuideThreeBallsKeys, kNoGamepadBall, TextId::GuideThreeBallsTouch},
     GuideBalls::SlashOnly,
     3},
    {TextId::GuideFourBallsTitle,
     {TextId::GuideFourBallsKeys, kNoGamepadBall, TextId::GuideFourBallsTouch},
     GuideBalls::SlashOnly,
     4},
    {TextId::GuideFlourishParryTitle,
     {TextId::GuideFlourishParryKeys, TextId::GuideFlourishParryPad, TextId::GuideFlourishParryTouch},
     GuideBalls::ChosenSet,
     3,
     true},
    {TextId::GuideParryComboTitle,
     {TextId::GuideParryComboKeys, TextId::GuideParryComboPad, TextId::GuideParryComboTouch},
     GuideBalls::ChosenSet,
     3,
     true},
    {TextId::GuideImmobilizeTitle,
     {TextId::GuideImmobilizeKeys, TextId::GuideImmobilizePad, TextId::GuideImmobilizeTouch}},
    {TextId::GuideRockSolidTitle,
     {TextId::GuideRockSolidKeys, TextId::GuideRockSolidPad, TextId::GuideRockSolidTouch}},
    {TextId::GuideDrinkTitle, {TextId::GuideDrinkKeys, TextId::GuideDrinkPad, TextId::GuideDrinkTouch}},
    {TextId::GuideFinishedTitle,
     {TextId::GuideFinishedKeys, TextId::GuideFinishedPad, TextId::GuideFinishedTouch}},
}};

}  // namespace

// The step is not range-checked. The reference points into the static table and stays valid.
const GuideStepInfo& InfoOf(GuideStep step) {
    return kSteps[static_cast<std::size_t>(step)];
}

// With "Press {Jump}!", open is 6 and close 11, so the action is "Jump"; at becomes 12 and the
// tail "!" is added after the loop.
std::string GuideLine(GuideStep step, GuideDevice device) {
    const std::string_view line = Tr(InfoOf(step).line[static_cast<std::size_t>(device)]);
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto open = line.find('{', at);
        const auto close = open == std::string_view::npos ? open : line.find('}', open);
        // An unclosed brace ends the search too, and the rest is then copied as written, brace
        // included.
        if (close == std::string_view::npos) break;
        out.append(line.substr(at, open - at));
        std::string_view action = line.substr(open + 1, close - open - 1);
        // Touch shares the keyboard's bindings here.
        BindingDevice bindings =
            device == GuideDevice::Gamepad ? BindingDevice::Gamepad : BindingDevice::Keyboard;
        // substr clamps its length, so an action shorter than the prefix just fails to match.
        if (action.substr(0, kKeyboardToken.size()) == kKeyboardToken) {
            action.remove_prefix(kKeyboardToken.size());
            bindings = BindingDevice::Keyboard;
        }
        out += BoundControlName(action, bindings);
        at = close + 1;
    }
    out.append(line.substr(std::min(at, line.size())));
    return out;
}

const std::string& SkipLine(GuideDevice device) {
    switch (device) {
        case GuideDevice::Gamepad:
            return Tr(TextId::GuideSkipPad);
        case GuideDevice::Touch:
            return Tr(TextId::GuideSkipTouch);
        case GuideDevice::Keyboard:
            break;
    }
    // Keyboard, and a value outside the enum, end up here.
    return Tr(TextId::GuideSkipKeys);
}

}  // namespace content
