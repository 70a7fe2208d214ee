#pragma once
// The lesson of the guide scene, one step at a time: what each step teaches, the line that names
// the key or button for each kind of device, and which balls the queue holds for it.
//
// Some techniques have no gamepad or touch control in the game's bindings (the ball slots on the
// gamepad, the flourish on both): those steps say so and name the skip instead.

#include <array>
#include <cstdint>
#include <string>

#include "shell/text/TextId.h"

namespace content {

enum class GuideStep : std::uint8_t {
    MoveAndRun,
    Jump,
    Evade,
    PerfectDodge,
    NormalChain,
    OneBall,
    ThreeBalls,
    FourBalls,
    FlourishParry,
    ParryCombo,
    Immobilize,
    RockSolid,
    Drink,
    Finished,
};
inline constexpr int kGuideStepCount = static_cast<int>(GuideStep::Finished) + 1;

// The device whose keys the lesson names: the one the player touched last.
enum class GuideDevice : std::uint8_t { Keyboard, Gamepad, Touch };

// The balls the queue holds while a step runs.
enum class GuideBalls : std::uint8_t {
    AsItIs,     // the queue fills from the chosen set as in a battle
    ChosenSet,  // a fresh row from the chosen set
    SlashOnly,  // a fresh row of slash balls only
};

struct GuideStepInfo {
    TextId title;
    // By GuideDevice; "{Action}" stands for the control bound to it (see GuideLine).
    std::array<TextId, 3> line;
    GuideBalls balls = GuideBalls::AsItIs;
    // Balls the fresh row is filled to before the spawner is held (0: no fresh row).
    int rowSize = 0;
    // The adept plays a blow at the player now and then.
    bool adeptStrikes = false;
};

const GuideStepInfo& InfoOf(GuideStep step);

// The step's line for the device, naming the controls the player has bound now.
std::string GuideLine(GuideStep step, GuideDevice device);

// What the skips are on this device: "Tab 跳过此步 · Backspace 跳过教程".
const std::string& SkipLine(GuideDevice device);

}  // namespace content
