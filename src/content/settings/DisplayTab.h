#pragma once
// The 画面 tab, in two columns. At the left the switches, each 开 / 关 with the value in use
// marked: 全屏, 垂直同步, 减少闪烁 and 高对比技能球. At the right the comfort scales: 屏幕震动
// (0-100 %), 界面缩放 (100, 115, 130 or 150 %: choices rather than a slider, as the panel itself
// grows with it), 触控按钮大小 and 触控按钮不透明度. Every change is stored at once and applies at
// once (a headless run only stores the window's values). While --no-vsync is given, vsync stays
// off for the run whatever is chosen, and the tab says so.
//
// At the foot of the left column, 语言: 中文 / English. The choice is stored and every text on
// screen reads again in the new language at once, this panel included.

#include <array>

#include "content/settings/SettingsTabContent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/Language.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace content {

class ChoiceMarks;

inline constexpr std::array<float, 4> kUiScaleChoices = {1.0f, 1.15f, 1.3f, 1.5f};

class DisplayTab : public platform::Component {
  public:
    platform::Ref<ChoiceMarks> fullscreenMarks;  // 开 first, 关 second
    platform::Ref<ChoiceMarks> vsyncMarks;
    platform::Ref<ChoiceMarks> reduceFlashingMarks;
    platform::Ref<ChoiceMarks> highContrastMarks;
    platform::Ref<ChoiceMarks> uiScaleMarks;  // in the order of kUiScaleChoices
    platform::Ref<platform::Text> vsyncNote;  // shown while --no-vsync holds vsync off
    platform::Ref<platform::Slider> shake;
    platform::Ref<platform::Slider> touchSize;
    platform::Ref<platform::Slider> touchOpacity;
    platform::Ref<platform::Text> shakeValue;  // the three sliders' values in per cent
    platform::Ref<platform::Text> touchSizeValue;
    platform::Ref<platform::Text> touchOpacityValue;
    platform::Ref<ChoiceMarks> languageMarks;  // 中文 first, English second

    void SetFullscreen(bool fullscreen);
    void SetVSync(bool vsync);
    void SetReduceFlashing(bool on);
    void SetHighContrastBalls(bool on);
    void SetUiScale(float scale);
    void SetLanguage(Language language);
    // The sliders' handlers: their values are twentieths (a shake of 0.25 is 5 on its slider).
    void SetShake(float twentieths);
    void SetTouchSize(float twentieths);
    void SetTouchOpacity(float twentieths);

  protected:
    void OnEnable() override;
    // F11 and Alt+Enter switch fullscreen behind the tab's back: its marks follow the window.
    void OnFrame() override;

  private:
    void ShowStored();
};

// Builds the tab under `parent`: root is the "DisplayTab" object (stretched over `parent`, the
// DisplayTab component on it), first the 全屏 开 button.
SettingsTabContent BuildDisplayTab(platform::Object& parent);

}  // namespace content
