#include "content/menu/SettingsPanel.h"

#include "content/menu/HistoryPage.h"
#include "content/settings/BallSetTab.h"
#include "content/settings/DisplayTab.h"
#include "content/settings/FocusRows.h"
#include "content/settings/LayoutChoice.h"
#include "content/settings/RebindPage.h"
#include "content/settings/SettingSlider.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "audio/LineVolumeSlider.h"
#include "audio/WorldMixer.h"
#include "content/HudStyle.h"
#include "content/PanelCancel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Routine.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/DefaultSelection.h"
#include "platform/ui/NavigationScope.h"
#include "platform/ui/Slider.h"
#include "player/TimeManager.h"
#include "queue/SliderTouchArea.h"
#include "shell/BestTimeKey.h"
#include "shell/Boss.h"
#include "shell/Channels.h"
#include "shell/Difficulty.h"
#include "shell/EventChannels.h"
#include "shell/PlayerBindings.h"
#include "shell/ReplayShelf.h"
#include "shell/text/ShownNames.h"
#include "ui/AccessibleLayout.h"
#include "ui/ButtonHoverEffect.h"
#include "ui/SettingTabs.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace hud;

constexpr TextId kTabNames[5] = {TextId::TabSound, TextId::TabBalls, TextId::TabControls, TextId::TabDisplay,
                                 TextId::TabRecords};

platform::Slider& VolumeSlider(Object& page, const std::string& name, TextId label, float y) {
    platform::Slider& slider = BuildSettingSlider(page, name, label, {0, y}, 700);
    slider.SetValueWithoutNotify(0.8f);
    return slider;
}

// Opens the first tab's page each time the panel is shown, once the tabs have set themselves up
// (they hide their pages on their first frame).
class OpenFirstTab : public platform::Component {
  public:
    platform::Ref<SettingLabel> tab;

  protected:
    void OnEnable() override { StartRoutine(Open()); }

  private:
    platform::Routine Open() {
        co_await platform::NextFrame();
        co_await platform::NextFrame();
        ContentManager* manager = ContentManager::Instance();
        if (manager != nullptr && manager->activeSetting.Get() == nullptr)
            manager->OpenSettingContent(tab.Get());
    }
};

// A question over the panel: what the action removes, 确定 and 取消.
struct Confirmation {
    Object* box = nullptr;
    platform::Text* question = nullptr;
    platform::Button* yes = nullptr;
    platform::Button* no = nullptr;
};

Confirmation BuildConfirmation(Object& panel) {
    Confirmation c;
    Object& dim = Fill(panel, "confirmation");
    Paint(dim, Color::Hex(0x000000, 0.6f), platform::ImageShape::Rectangle, true);
    Object& box = Panel(dim, "box", {0.5f, 0.5f}, {980, 420});
    box.AddComponent<platform::NavigationScope>();  // 确定 and 取消 only, while the question stands
    c.box = &dim;
    c.question = &Write(Box(box, "question", {0.5f, 0.0f}, {900, 200}, {0, 130}), "", kBodyText, kCream);
    c.yes = &LabelButton(box, "yes", TextId::Confirm, {0.5f, 1.0f}, {-220, -80}, {360, 88});
    c.no = &LabelButton(box, "no", TextId::Cancel, {0.5f, 1.0f}, {220, -80}, {360, 88});
    dim.AddComponent<platform::DefaultSelection>().firstSelected = c.no;
    dim.AddComponent<PanelCancel>().onCancel.AddListener(c.no, [&dim] { dim.SetActive(false); });
    dim.SetActive(false);
    return c;
}

void ClearBestTimes() {
    auto& store = platform::SettingsStore::Instance();
    for (Boss boss : kAllBosses) {
        for (Difficulty d : kAllDifficulties)
            store.DeleteKey(BestTimeKey(BossDisplayName(boss), DifficultyDisplayName(d)));
    }
    store.Save();
}

}  // namespace

SettingsPanel BuildSettingsPanel(Object& canvas) {
    SettingsPanel s;
    Object& panel = Panel(canvas, "SettingPanel", {0.5f, 0.5f}, {1600, 940}, {}, Color::Hex(0x121110, 1.0f));
    s.panel = &panel;
    // The arrows stay on the panel, never reaching the title menu under it.
    panel.AddComponent<platform::NavigationScope>();
    // The UI scale: the panel grows about the screen's centre as far as it still fits.
    FollowsUiScale& scaled = panel.AddComponent<FollowsUiScale>();
    scaled.fitSize = {1600, 940};
    scaled.fitMargin = 10.0f;
    Write(Box(panel, "title", {0.5f, 0.0f}, {800, 90}, {0, 70}), TextId::SettingsTitle, kTitleSize,
          kGoldBright);
    panel.AddComponent<ContentManager>();
    Object& pages = Box(panel, "pages", {0.5f, 0.0f}, {1400, 620}, {0, 510});
    Object* page[5] = {};
    for (int i = 0; i < 5; ++i) {
        const float x = -560.0f + 280.0f * static_cast<float>(i);
        platform::Button& tab = LabelButton(panel, std::string("tab") + std::to_string(i), kTabNames[i],
                                            {0.5f, 0.0f}, {x, 170}, {250, 80});
        // The tab's highlight: a gold bar under it while its page is open.
        Object& back = Box(tab.object(), "backImage", {0.5f, 1.0f}, {230, 8}, {0, 10});
        platform::Image& backImage = Paint(back, kGoldBright);
        backImage.SetEnabled(false);
        auto& effect = tab.object().AddComponent<ButtonHoverEffect>();
        effect.normalTextColor = kCream;
        effect.highlightedTextColor = kGoldBright;
        effect.ownImageIsHighlight = false;  // the plate is the button's own tint; the bar is the tab's
        auto& label = tab.object().AddComponent<SettingLabel>();
        Object& body = Fill(pages, std::string("page") + std::to_string(i));
        label.content = &body;
        label.buttonBackImage = &backImage;
        page[i] = &body;
        s.tabs[i] = &label;
        if (i == 0) s.firstTab = &tab;
    }
    // 声音
    s.masterVolume = &VolumeSlider(*page[0], "masterVolume", TextId::MasterVolume, 40.0f);
    s.masterVolume->onValueChanged.AddListener([](float v) { channels::volume.Get().RaisedEvent(v); });
    s.musicVolume = &VolumeSlider(*page[0], "musicVolume", TextId::MusicVolume, 200.0f);
    s.musicVolume->object().AddComponent<LineVolumeSlider>().line = VolumeLine::Music;
    s.effectsVolume = &VolumeSlider(*page[0], "effectsVolume", TextId::EffectsVolume, 360.0f);
    s.effectsVolume->object().AddComponent<LineVolumeSlider>().line = VolumeLine::Effects;
    // Under the sliders: what the window in the background does to the battle and the sound.
    BuildFocusRows(*page[0], 450.0f);
    // 技能球 and 画面: their pages are filled by their own builders.
    s.ballSetTabBody = &Fill(*page[1], "ballSetTabBody");
    BuildBallSetTab(*s.ballSetTabBody);
    s.displayTabBody = &Fill(*page[3], "displayTabBody");
    BuildDisplayTab(*s.displayTabBody);
    // 操作: every binding of the battle map, and under it the layout choice and 恢复默认.
    Object& bindings = Box(*page[2], "bindings", {0.5f, 0.0f}, {1400, 470}, {0, 235});
    s.rebindPage = BuildRebindPage(bindings, *page[2], {570, -96}).root;
    s.layoutChoice = &Box(*page[2], "layoutChoice", {0.5f, 1.0f}, {1400, 160}, {0, -62});
    BuildLayoutChoice(*s.layoutChoice);
    // 记录: the last battles and the chart of one boss's times.
    BuildHistoryPage(*page[4]);
    s.clearRecords =
        &LabelButton(*page[4], "clearRecords", TextId::ClearRecords, {0.5f, 1.0f}, {-260, -80}, {440, 88});
    s.resetAll = &LabelButton(*page[4], "resetAll", TextId::ResetAll, {0.5f, 1.0f}, {260, -80}, {440, 88});

    Confirmation confirm = BuildConfirmation(panel);
    s.confirmYes = confirm.yes;
    s.confirmNo = confirm.no;
    Object* box = confirm.box;
    platform::Text* question = confirm.question;
    // Which action the open question is about: 0 clear the best times, 1 every setting.
    auto pending = std::make_shared<int>(0);
    s.clearRecords->onClick.AddListener(s.clearRecords, [box, question, pending] {
        *pending = 0;
        question->text = Tr(TextId::ClearRecordsQuestion);
        box->SetActive(true);
    });
    s.resetAll->onClick.AddListener(s.resetAll, [box, question, pending] {
        *pending = 1;
        question->text = Tr(TextId::ResetAllQuestion);
        box->SetActive(true);
    });
    Object* recordsPage = page[4];
    platform::Button* yes = confirm.yes;
    confirm.yes->onClick.AddListener(confirm.yes, [box, pending, recordsPage, yes] {
        if (*pending == 0) {
            ClearBestTimes();
            // The history and its replays are the records too: after 清除记录 the page is empty.
            const auto dataDir = platform::SettingsStore::Instance().filePath().parent_path();
            if (!dataDir.empty()) ClearHistoryAndReplays(dataDir);
        } else {
            TimeManager* timer = TimeManager::Instance();
            if (timer != nullptr) timer->ResetRecord();
            // The music and effects levels are back at their defaults: heard so at once.
            if (platform::AudioMixer* mixer = WorldMixer(*yes)) ApplyStoredLineVolumes(*mixer);
            // So are the bindings: every definition in use takes them back now.
            BindingsChanged().Invoke();
        }
        box->SetActive(false);
        // The page shows what is left.
        recordsPage->SetActive(false);
        recordsPage->SetActive(true);
    });
    confirm.no->onClick.AddListener(confirm.no, [box] { box->SetActive(false); });

    panel.AddComponent<OpenFirstTab>().tab = s.tabs[0];
    s.close = &LabelButton(panel, "close", TextId::Close, {0.5f, 1.0f}, {0, -60}, {300, 80});
    s.cancel = &panel.AddComponent<PanelCancel>();
    panel.SetActive(false);
    return s;
}

}  // namespace content
