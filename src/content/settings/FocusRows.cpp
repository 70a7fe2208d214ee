/*
 * Builds the two focus-loss rows and keeps their marks on the stored settings. A press goes
 * through SetPause or SetSound, which store the value and then let ShowStored read both settings
 * back and mark them; OnEnable runs the same step when the rows appear. The buttons' order carries
 * the meaning: a mark's index stands for on or off in one row and for the FocusLostSound value in
 * the other.
 */
#include "content/settings/FocusRows.h"

#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "content/settings/ChoiceMarks.h"

#include <string>

#include "platform/ui/Button.h"
#include "shell/text/TextId.h"

namespace content {

using namespace hud;

namespace {

constexpr TextId kSoundChoices[3] = {TextId::FocusSoundMute, TextId::FocusSoundDuck,
                                     TextId::FocusSoundKeep};  // FocusLostSound's order

constexpr float kRowHeight = 84.0f;

}  // namespace

void FocusRows::SetPause(bool pause) {
    StorePauseOnFocusLoss(pause);
    ShowStored();
}

void FocusRows::SetSound(FocusLostSound sound) {
    StoreFocusLostSound(sound);
    ShowStored();
}

void FocusRows::OnEnable() {
    ShowStored();
}

void FocusRows::ShowStored() {
    const FocusSettings stored = StoredFocusSettings();
    if (ChoiceMarks* row = pauseMarks.Get()) row->Mark(stored.pauseOnFocusLoss ? 0 : 1);
    // The enum value is the mark's index, so FocusLostSound must keep counting from 0 in the order
    // of kSoundChoices.
    if (ChoiceMarks* row = soundMarks.Get()) row->Mark(static_cast<int>(stored.sound));
}

SettingsTabContent BuildFocusRows(platform::Object& parent, float top) {
    const BuildScope scope;
    // The box is 168 high with its centre 84 below `top`, so it starts at `top`; the rows' centres
    // lie at 42 and 126 inside it.
    platform::Object& root =
        Box(parent, "FocusRows", {0.5f, 0.0f}, {1400, 2 * kRowHeight}, {0, top + kRowHeight});
    FocusRows& rows = root.AddComponent<FocusRows>();

    const auto row = [&](const char* name, TextId label, float y) -> ChoiceMarks& {
        platform::Object& line = Box(root, name, {0.5f, 0.0f}, {1400, kRowHeight}, {0, y});
        // Lined up with the volume sliders' labels above.
        Write(Box(line, "label", {0.0f, 0.5f}, {340, 60}, {350 + 170, 0}), label, kButtonText, kCream,
              platform::TextAnchor::MiddleLeft);
        return line.AddComponent<ChoiceMarks>();
    };
    const platform::Vec2 size{180, 70};
    // Columns at 110, 300 and 490: buttons 180 wide leave 10 units between them, and both rows
    // share the first two columns.
    const auto column = [](int i) { return platform::Vec2{110.0f + 190.0f * static_cast<float>(i), 0.0f}; };
    ChoiceMarks& pause = row("pauseOnFocusLoss", TextId::PauseOnFocusLoss, kRowHeight * 0.5f);
    platform::Button& on =
        BuildChoiceButton(pause.object(), pause, "on", TextId::On, {0.5f, 0.5f}, column(0), size);
    platform::Button& off =
        BuildChoiceButton(pause.object(), pause, "off", TextId::Off, {0.5f, 0.5f}, column(1), size);
    ChoiceMarks& sound = row("focusLostSound", TextId::SoundOnFocusLoss, kRowHeight * 1.5f);
    platform::Button* choices[3] = {};
    for (int i = 0; i < 3; ++i)
        choices[i] = &BuildChoiceButton(sound.object(), sound, std::string("sound") + std::to_string(i),
                                        kSoundChoices[i], {0.5f, 0.5f}, column(i), size);
    rows.pauseMarks = &pause;
    rows.soundMarks = &sound;

    on.onClick.AddListener(&rows, [&rows] { rows.SetPause(true); });
    off.onClick.AddListener(&rows, [&rows] { rows.SetPause(false); });
    // The loop number becomes the stored enum value, copied into the listener.
    for (int i = 0; i < 3; ++i)
        choices[i]->onClick.AddListener(&rows, [&rows, i] { rows.SetSound(static_cast<FocusLostSound>(i)); });
    return {&root, &on};
}

}  // namespace content
