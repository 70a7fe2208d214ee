/*
 * Builds the display page and keeps its marks, sliders and per cents in step with the stored
 * settings. A press or a drag runs a Set method, which stores the value, applies it to the
 * renderer where the window is concerned, and then calls ShowStored. ShowStored reads the stores
 * again and redraws the whole page, so the widgets are no second source of the settings. The
 * sliders count in twentieths while the stores hold plain factors; FromSlider and ShowSlider
 * convert between the two. OnFrame covers fullscreen changes made outside the page.
 */
#include "content/settings/DisplayTab.h"

#include <fmt/format.h>
#include <cmath>

#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "content/settings/ChoiceMarks.h"
#include "content/settings/SettingSlider.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "shell/Accessibility.h"
#include "shell/DisplaySettings.h"
#include "shell/text/TextId.h"

namespace content {

using namespace hud;

namespace {

// Paired by index with kUiScaleChoices and shown in that order: a change to that array needs the
// same change here and in the size of scaleButtons.
constexpr std::array<const char*, 4> kUiScaleTexts = {"100%", "115%", "130%", "150%"};

constexpr float kColumnX = 350.0f;  // each column's centre from the page's centre
constexpr float kColumnWidth = 640.0f;
// The sliders count in twentieths (whole numbers on the slider): a press of an arrow key or the
// pad's stick is a step of 5 %, and a drag lands on whole per cents of five.
constexpr float kSliderSteps = 20.0f;

// Switch builds its on button first, so on is mark 0 and off is mark 1.
int MarkIndex(bool on) {
    return on ? 0 : 1;
}

// The way back from ShowSlider: a slider at 7 stores 7 / 20 = 0.35.
float FromSlider(float v) {
    return v / kSliderSteps;
}

// Rounds instead of cutting off, since the float product may land just under a whole number and
// would then lose a per cent.
void ShowPercent(const platform::Ref<platform::Text>& text, float value) {
    if (platform::Text* t = text.Get())
        t->text = fmt::format("{}%", static_cast<int>(std::lround(value * 100.0f)));
}

// Sets the slider without raising onValueChanged; otherwise showing a stored value would store it
// again and call ShowStored from within itself. A value between steps goes to the nearest one:
// 0.33 * 20 = 6.6 shows as 7, though the per cent text still says 33%.
void ShowSlider(const platform::Ref<platform::Slider>& slider, float value) {
    if (platform::Slider* s = slider.Get()) s->SetValueWithoutNotify(std::round(value * kSliderSteps));
}

// Finds the nearest choice, so a stored scale that is not exactly one of the four still marks a
// button. For 1.2 the distances are 0.2, 0.05, 0.1 and 0.3, which gives index 1, the 115% button.
// A tie keeps the earlier choice, as the comparison is strict.
int UiScaleIndex(float scale) {
    int best = 0;
    for (std::size_t i = 1; i < kUiScaleChoices.size(); ++i) {
        if (std::fabs(kUiScaleChoices[i] - scale) <
            std::fabs(kUiScaleChoices[static_cast<std::size_t>(best)] - scale))
            best = static_cast<int>(i);
    }
    return best;
}

struct SwitchRow {
    ChoiceMarks* marks = nullptr;
    platform::Button* on = nullptr;
    platform::Button* off = nullptr;
};

// A switch at the left: its label, then 开 and 关.
SwitchRow Switch(platform::Object& root, const char* name, TextId label, float y) {
    platform::Object& line = Box(root, name, {0.5f, 0.0f}, {kColumnWidth, 100}, {-kColumnX, y});
    Write(Box(line, "label", {0.0f, 0.5f}, {300, 60}, {150, 0}), label, kButtonText, kCream,
          platform::TextAnchor::MiddleLeft);
    SwitchRow row;
    row.marks = &line.AddComponent<ChoiceMarks>();
    row.on = &BuildChoiceButton(line, *row.marks, "on", TextId::On, {1.0f, 0.5f}, {-250, 0}, {150, 84});
    row.off = &BuildChoiceButton(line, *row.marks, "off", TextId::Off, {1.0f, 0.5f}, {-85, 0}, {150, 84});
    return row;
}

// A slider at the right with its value in per cent at the label's end.
platform::Slider& Scale(platform::Object& root, const char* name, TextId label, float y, Range range,
                        platform::Ref<platform::Text>& value) {
    platform::Slider& slider = BuildSettingSlider(root, name, label, {kColumnX, y}, kColumnWidth - 60.0f);
    // The limits go in twentieths too; rounding makes them whole, as 1.0 becomes 20, so that both
    // ends can be reached in whole steps.
    slider.minValue = std::round(range.min * kSliderSteps);
    slider.maxValue = std::round(range.max * kSliderSteps);
    slider.wholeNumbers = true;
    value = &Write(Box(root, std::string(name) + "Value", {0.5f, 0.0f}, {160, 50}, {kColumnX + 210.0f, y}),
                   "", kButtonText, kGoldBright, platform::TextAnchor::MiddleRight);
    return slider;
}

}  // namespace

// The value goes to the store first because ApplyDisplaySettings is handed just the render system,
// not the new value.
void DisplayTab::SetFullscreen(bool fullscreen) {
    StoreFullscreen(fullscreen);
    ApplyDisplaySettings(world().GetSystem<platform::RenderSystem>());
    ShowStored();
}

void DisplayTab::SetVSync(bool vsync) {
    StoreVSync(vsync);
    ApplyDisplaySettings(world().GetSystem<platform::RenderSystem>());
    ShowStored();
}

// Storing is the whole change on this side: nothing is handed to the renderer, unlike in the two
// setters above.
void DisplayTab::SetReduceFlashing(bool on) {
    StoreReduceFlashing(on);
    ShowStored();
}

void DisplayTab::SetHighContrastBalls(bool on) {
    StoreHighContrastBalls(on);
    ShowStored();
}

void DisplayTab::SetUiScale(float scale) {
    StoreUiScale(scale);
    ShowStored();
}

// Runs on each value change, so a drag stores the setting step by step; the ShowStored that
// follows moves the slider silently and cannot call back here.
void DisplayTab::SetShake(float twentieths) {
    StoreShake(FromSlider(twentieths));
    ShowStored();
}

void DisplayTab::SetTouchSize(float twentieths) {
    StoreTouchSize(FromSlider(twentieths));
    ShowStored();
}

void DisplayTab::SetTouchOpacity(float twentieths) {
    StoreTouchOpacity(FromSlider(twentieths));
    ShowStored();
}

void DisplayTab::SetLanguage(Language language) {
    ChooseLanguage(language);
    ShowStored();
}

void DisplayTab::OnEnable() {
    ShowStored();
}

// Compares before marking, so the marks are rewritten just on a change. Without a renderer or a
// window there is nothing to follow, and the mark stays on the stored value. It moves the mark
// alone and stores nothing.
void DisplayTab::OnFrame() {
    const platform::RenderSystem* renderer = world().GetSystem<platform::RenderSystem>();
    ChoiceMarks* row = fullscreenMarks.Get();
    if (renderer == nullptr || !renderer->windowed() || row == nullptr) return;
    if (row->marked() != MarkIndex(renderer->fullscreen())) row->Mark(MarkIndex(renderer->fullscreen()));
}

// Reads everything back from the stores instead of taking the value just set, so the page shows
// what was really kept. Each Ref is checked, so a part that does not exist is passed over.
void DisplayTab::ShowStored() {
    const DisplaySettings stored = StoredDisplaySettings();
    const AccessibilitySettings comfort = Accessibility();
    if (ChoiceMarks* row = fullscreenMarks.Get()) row->Mark(MarkIndex(stored.fullscreen));
    if (ChoiceMarks* row = vsyncMarks.Get()) row->Mark(MarkIndex(stored.vsync));
    if (ChoiceMarks* row = reduceFlashingMarks.Get()) row->Mark(MarkIndex(comfort.reduceFlashing));
    if (ChoiceMarks* row = highContrastMarks.Get()) row->Mark(MarkIndex(comfort.highContrastBalls));
    if (ChoiceMarks* row = uiScaleMarks.Get()) row->Mark(UiScaleIndex(comfort.uiScale));
    if (platform::Text* note = vsyncNote.Get()) note->SetEnabled(VSyncForcedOff());
    // Whatever is not English marks the first button, 中文.
    if (ChoiceMarks* row = languageMarks.Get()) row->Mark(CurrentLanguage() == Language::English ? 1 : 0);
    ShowSlider(shake, comfort.shake);
    ShowSlider(touchSize, comfort.touchSize);
    ShowSlider(touchOpacity, comfort.touchOpacity);
    ShowPercent(shakeValue, comfort.shake);
    ShowPercent(touchSizeValue, comfort.touchSize);
    ShowPercent(touchOpacityValue, comfort.touchOpacity);
}

SettingsTabContent BuildDisplayTab(platform::Object& parent) {
    // Open until the return: the tab's references are filled in well after AddComponent, and
    // OnEnable needs them to show the stored values.
    const BuildScope scope;
    platform::Object& root = Fill(parent, "DisplayTab");
    DisplayTab& tab = root.AddComponent<DisplayTab>();

    const SwitchRow fullscreen = Switch(root, "fullscreen", TextId::Fullscreen, 80.0f);
    const SwitchRow vsync = Switch(root, "vsync", TextId::VSync, 195.0f);
    const SwitchRow flashing = Switch(root, "reduceFlashing", TextId::ReduceFlashing, 335.0f);
    const SwitchRow contrast = Switch(root, "highContrastBalls", TextId::HighContrastBalls, 450.0f);
    tab.fullscreenMarks = fullscreen.marks;
    tab.vsyncMarks = vsync.marks;
    tab.reduceFlashingMarks = flashing.marks;
    tab.highContrastMarks = contrast.marks;
    platform::Text& note = Write(Box(root, "vsyncNote", {0.5f, 0.0f}, {kColumnWidth, 44}, {-kColumnX, 258}),
                                 TextId::VSyncForcedOff, kSmallText, kCreamDim);
    note.SetEnabled(false);
    tab.vsyncNote = &note;

    platform::Slider& shake = Scale(root, "shake", TextId::ScreenShake, 50.0f, kShakeRange, tab.shakeValue);
    // 界面缩放: four choices in a row under its label.
    Write(Box(root, "uiScaleLabel", {0.5f, 0.0f}, {kColumnWidth - 60.0f, 50}, {kColumnX, 190}),
          TextId::UiScale, kButtonText, kCream, platform::TextAnchor::MiddleLeft);
    platform::Object& scales = Box(root, "uiScale", {0.5f, 0.0f}, {kColumnWidth, 84}, {kColumnX, 260});
    ChoiceMarks& scaleMarks = scales.AddComponent<ChoiceMarks>();
    tab.uiScaleMarks = &scaleMarks;
    std::array<platform::Button*, 4> scaleButtons{};
    for (std::size_t i = 0; i < kUiScaleChoices.size(); ++i) {
        // The centres lie at -240, -80, 80 and 240; at 150 wide that leaves 10 units between
        // buttons. The index i is also the mark's index, which UiScaleIndex returns.
        scaleButtons[i] =
            &BuildChoiceButton(scales, scaleMarks, "scale" + std::to_string(i), kUiScaleTexts[i],
                               {0.5f, 0.5f}, {-240.0f + 160.0f * static_cast<float>(i), 0}, {150, 84});
        // The label fills these narrow buttons: the gold bar alone marks the choice, without the seal.
        if (platform::Object* seal = scaleButtons[i]->object().FindChild("chosenMark/seal"))
            seal->SetActive(false);
    }
    platform::Slider& size =
        Scale(root, "touchSize", TextId::TouchButtonSize, 340.0f, kTouchSizeRange, tab.touchSizeValue);
    platform::Slider& opacity = Scale(root, "touchOpacity", TextId::TouchButtonOpacity, 470.0f,
                                      kTouchOpacityRange, tab.touchOpacityValue);
    tab.shake = &shake;
    tab.touchSize = &size;
    tab.touchOpacity = &opacity;

    fullscreen.on->onClick.AddListener(&tab, [&tab] { tab.SetFullscreen(true); });
    fullscreen.off->onClick.AddListener(&tab, [&tab] { tab.SetFullscreen(false); });
    vsync.on->onClick.AddListener(&tab, [&tab] { tab.SetVSync(true); });
    vsync.off->onClick.AddListener(&tab, [&tab] { tab.SetVSync(false); });
    flashing.on->onClick.AddListener(&tab, [&tab] { tab.SetReduceFlashing(true); });
    flashing.off->onClick.AddListener(&tab, [&tab] { tab.SetReduceFlashing(false); });
    contrast.on->onClick.AddListener(&tab, [&tab] { tab.SetHighContrastBalls(true); });
    contrast.off->onClick.AddListener(&tab, [&tab] { tab.SetHighContrastBalls(false); });
    for (std::size_t i = 0; i < scaleButtons.size(); ++i) {
        // Copied into the lambda, since the loop's own variable is gone by the time of a press.
        const float scale = kUiScaleChoices[i];
        scaleButtons[i]->onClick.AddListener(&tab, [&tab, scale] { tab.SetUiScale(scale); });
    }
    // 语言, a switch of its own under the others: 中文 or English.
    platform::Object& language =
        Box(root, "language", {0.5f, 0.0f}, {kColumnWidth, 100}, {-kColumnX, 565.0f});
    Write(Box(language, "label", {0.0f, 0.5f}, {300, 60}, {150, 0}), TextId::LanguageLabel, kButtonText,
          kCream, platform::TextAnchor::MiddleLeft);
    ChoiceMarks& languageMarks = language.AddComponent<ChoiceMarks>();
    platform::Button& chinese = BuildChoiceButton(language, languageMarks, "zh", TextId::LanguageChinese,
                                                  {1.0f, 0.5f}, {-250, 0}, {150, 84});
    platform::Button& english = BuildChoiceButton(language, languageMarks, "en", TextId::LanguageEnglish,
                                                  {1.0f, 0.5f}, {-85, 0}, {150, 84});
    tab.languageMarks = &languageMarks;
    chinese.onClick.AddListener(&tab, [&tab] { tab.SetLanguage(Language::Chinese); });
    english.onClick.AddListener(&tab, [&tab] { tab.SetLanguage(Language::English); });

    // Connected after Scale has set the limits, so no value change made while setting up the
    // sliders reaches the stores.
    shake.onValueChanged.AddListener(&tab, [&tab](float v) { tab.SetShake(v); });
    size.onValueChanged.AddListener(&tab, [&tab](float v) { tab.SetTouchSize(v); });
    opacity.onValueChanged.AddListener(&tab, [&tab](float v) { tab.SetTouchOpacity(v); });
    return {&root, fullscreen.on};
}

}  // namespace content
