#include "content/GuideSteps.h"

#include <algorithm>
#include <string_view>

#include "shell/PlayerBindings.h"

namespace content {
namespace {

// In a line, "{Jump}" names the control bound to the action on the line's device, "{key:Flower}"
// the keyboard key whatever the device.
constexpr std::string_view kKeyboardToken = "key:";

constexpr const char* kNoGamepadBall =
    "手柄没有棍势球键（键盘 {key:One} 等，或触屏点球）：按 Select 跳过此步";

constexpr std::array<GuideStepInfo, kGuideStepCount> kSteps = {{
    {"走动与奔跑",
     {"{Move} 走动，按住 {Run} 奔跑", "左摇杆走动，按住 {Run} 奔跑", "按住「走」走动，按住「跑」奔跑"}},
    {"跳跃", {"按 {Jump} 跳起", "按 {Jump} 跳起", "点「跳」跳起"}},
    {"闪避", {"按 {Evade} 闪避", "按 {Evade} 闪避", "点「闪」闪避"}},
    {"完美闪避",
     {"走近武僧，他出招、棍将落下时按 {Evade}：完美闪避", "走近武僧，他出招、棍将落下时按 {Evade}：完美闪避",
      "走近武僧，他出招、棍将落下时点「闪」：完美闪避"},
     GuideBalls::AsItIs,
     0,
     true},
    {"普通连击",
     {"连按 {NormalAttack}，打出第三击", "连按 {NormalAttack}，打出第三击", "连点「攻」，打出第三击"}},
    {"消耗棍势球",
     {"按 {One} 消耗一颗棍势球，施展棍法", kNoGamepadBall, "点一颗棍势球，施展棍法"},
     GuideBalls::ChosenSet,
     3},
    {"三球连招",
     {"三颗劈棍相连：按 {One}，一次用掉三颗", kNoGamepadBall, "三颗劈棍相连：点第一颗，一次用掉三颗"},
     GuideBalls::SlashOnly,
     3},
    {"四球绝技",
     {"四颗劈棍相连：按 {One}，施展四球绝技", kNoGamepadBall, "四颗劈棍相连：点第一颗，施展四球绝技"},
     GuideBalls::SlashOnly,
     4},
    {"棍花与格挡",
     {"走近武僧，他出招时按住 {Flower} 舞棍花，挡下来招",
      "手柄不能舞棍花（键盘按住 {key:Flower}）：按 Select 跳过此步",
      "触屏不能舞棍花（键盘按住 {key:Flower}）：点「跳过此步」"},
     GuideBalls::ChosenSet,
     3,
     true},
    {"格挡反击",
     {"格挡成功后立刻按 {One}：以棍势球反击",
      "手柄不能格挡反击（键盘 {key:Flower} 后按 {key:One}）：按 Select 跳过此步",
      "触屏不能格挡反击（键盘 {key:Flower} 后按 {key:One}）：点「跳过此步」"},
     GuideBalls::ChosenSet,
     3,
     true},
    {"定身术", {"按 {Fashu1} 定住武僧", "按 {Fashu1}：定身术", "点「定」定住武僧"}},
    {"铜头铁臂", {"按 {Fashu2} 化身为石", "按 {Fashu2}：铜头铁臂", "点「石」化身为石"}},
    {"饮酒疗伤", {"受了伤：按 {Drink} 饮酒", "受了伤：按 {Drink} 饮酒", "受了伤：点「饮」饮酒"}},
    {"教程完成", {"按 Enter 开始首战：广智", "按 A 开始首战：广智", "点「开始首战」迎战广智"}},
}};

}  // namespace

const GuideStepInfo& InfoOf(GuideStep step) {
    return kSteps[static_cast<std::size_t>(step)];
}

std::string GuideLine(GuideStep step, GuideDevice device) {
    const std::string_view line = InfoOf(step).line[static_cast<std::size_t>(device)];
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto open = line.find('{', at);
        const auto close = open == std::string_view::npos ? open : line.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(line.substr(at, open - at));
        std::string_view action = line.substr(open + 1, close - open - 1);
        BindingDevice bindings =
            device == GuideDevice::Gamepad ? BindingDevice::Gamepad : BindingDevice::Keyboard;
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

const char* SkipLine(GuideDevice device) {
    switch (device) {
        case GuideDevice::Gamepad:
            return "Select 跳过此步";
        case GuideDevice::Touch:
            return "点「跳过此步」或「跳过教程」";
        case GuideDevice::Keyboard:
            break;
    }
    return "Tab 跳过此步 · Backspace 跳过教程";
}

}  // namespace content
