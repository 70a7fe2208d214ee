#include "content/settings/DisplayTab.h"

#include "content/HudStyle.h"
#include "content/settings/BuildScope.h"
#include "content/settings/ChoiceMarks.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "shell/DisplaySettings.h"

namespace content {

using namespace hud;

namespace {
int MarkIndex(bool on) {
    return on ? 0 : 1;
}
}  // namespace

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

void DisplayTab::SetLanguage(Language language) {
    ChooseLanguage(language);
    ShowStored();
}

void DisplayTab::OnEnable() {
    ShowStored();
}

void DisplayTab::ShowStored() {
    const DisplaySettings stored = StoredDisplaySettings();
    if (ChoiceMarks* row = fullscreenMarks.Get()) row->Mark(MarkIndex(stored.fullscreen));
    if (ChoiceMarks* row = vsyncMarks.Get()) row->Mark(MarkIndex(stored.vsync));
    if (platform::Text* note = vsyncNote.Get()) note->SetEnabled(VSyncForcedOff());
    if (ChoiceMarks* row = languageMarks.Get()) row->Mark(CurrentLanguage() == Language::English ? 1 : 0);
}

SettingsTabContent BuildDisplayTab(platform::Object& parent) {
    const BuildScope scope;
    platform::Object& root = Fill(parent, "DisplayTab");
    DisplayTab& tab = root.AddComponent<DisplayTab>();

    struct Row {
        const char* name;
        TextId label;
        float y;
    };
    const Row rows[] = {{"fullscreen", TextId::Fullscreen, 120.0f}, {"vsync", TextId::VSync, 260.0f}};
    platform::Button* first = nullptr;
    ChoiceMarks* marks[2] = {};
    platform::Button* buttons[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        const Row& row = rows[i];
        platform::Object& line = Box(root, row.name, {0.5f, 0.0f}, {1000, 110}, {0, row.y});
        Write(Box(line, "label", {0.0f, 0.5f}, {320, 60}, {160, 0}), row.label, kButtonText, kCream,
              platform::TextAnchor::MiddleLeft);
        marks[i] = &line.AddComponent<ChoiceMarks>();
        buttons[i][0] =
            &BuildChoiceButton(line, *marks[i], "on", TextId::On, {0.5f, 0.5f}, {110, 0}, {240, 92});
        buttons[i][1] =
            &BuildChoiceButton(line, *marks[i], "off", TextId::Off, {0.5f, 0.5f}, {380, 0}, {240, 92});
    }
    first = buttons[0][0];
    tab.fullscreenMarks = marks[0];
    tab.vsyncMarks = marks[1];
    platform::Text& note = Write(Box(root, "vsyncNote", {0.5f, 0.0f}, {1000, 44}, {0, 345}),
                                 TextId::VSyncForcedOff, kSmallText, kCreamDim);
    note.SetEnabled(false);
    tab.vsyncNote = &note;

    buttons[0][0]->onClick.AddListener(&tab, [&tab] { tab.SetFullscreen(true); });
    buttons[0][1]->onClick.AddListener(&tab, [&tab] { tab.SetFullscreen(false); });
    buttons[1][0]->onClick.AddListener(&tab, [&tab] { tab.SetVSync(true); });
    buttons[1][1]->onClick.AddListener(&tab, [&tab] { tab.SetVSync(false); });

    // 语言, with the same buttons as the rows above.
    platform::Object& language = Box(root, "language", {0.5f, 0.0f}, {1000, 110}, {0, 470});
    Write(Box(language, "label", {0.0f, 0.5f}, {320, 60}, {160, 0}), TextId::LanguageLabel, kButtonText,
          kCream, platform::TextAnchor::MiddleLeft);
    ChoiceMarks& languageMarks = language.AddComponent<ChoiceMarks>();
    platform::Button& chinese = BuildChoiceButton(language, languageMarks, "zh", TextId::LanguageChinese,
                                                  {0.5f, 0.5f}, {110, 0}, {240, 92});
    platform::Button& english = BuildChoiceButton(language, languageMarks, "en", TextId::LanguageEnglish,
                                                  {0.5f, 0.5f}, {380, 0}, {240, 92});
    tab.languageMarks = &languageMarks;
    chinese.onClick.AddListener(&tab, [&tab] { tab.SetLanguage(Language::Chinese); });
    english.onClick.AddListener(&tab, [&tab] { tab.SetLanguage(Language::English); });
    return {&root, first};
}

}  // namespace content
