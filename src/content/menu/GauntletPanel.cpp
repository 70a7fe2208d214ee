/*
 * Builds the gauntlet screen and keeps its texts in step with the settings store. Two small
 * components do the second part: they read the store when the screen is shown, and the order
 * component also after each change, so neither holds a copy that could go stale. The order button
 * steps and saves the order, then points the three holds at the new first boss. The screen is
 * returned hidden, with its handles, for the menu to wire the run's start and the way back.
 */
#include "content/menu/GauntletPanel.h"

#include <fmt/format.h>

#include <string>

#include "content/HudStyle.h"
#include "content/PanelCancel.h"
#include "content/menu/HoldButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/DefaultSelection.h"
#include "player/TimeManager.h"
#include "shell/BestTimeKey.h"
#include "shell/GauntletRun.h"
#include "shell/text/ShownNames.h"
#include "ui/LongPressToBegin.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using namespace hud;

constexpr TextId kTitle = TextId::NameGauntlet;
constexpr TextId kSubtitle = TextId::GauntletSubtitle;
constexpr TextId kOrderLabel = TextId::GauntletOrderLabel;
constexpr const char* kOrderArrow = " → ";
constexpr TextId kHoldPrompt = TextId::GauntletHoldPrompt;
constexpr TextId kBestLabel = TextId::GauntletBest;
constexpr TextId kNoBest = TextId::GauntletNoBest;
// Indexed by the value of Difficulty, as are the buttons, the holds and the best-run lines, so the
// order here must follow the enum.
constexpr TextId kDifficultyLabels[3] = {TextId::NameXingzhe, TextId::NameRusheng, TextId::NameQitian};

std::string OrderText(const GauntletOrder& order) {
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The arrow goes before each name but the first, so three bosses give two arrows and none
        // trails.
        if (i > 0) text += kOrderArrow;
        text += ShownBossName(order[i]);
    }
    return text;
}

// The order button's label and the hold buttons' first boss, from the stored order, each time the
// screen is shown and after each change.
class GauntletOrderChoice : public platform::Component {
  public:
    platform::Ref<platform::Text> label;
    // Filled in by BuildGauntletPanel after the component is added, so Show skips entries that are
    // still null.
    LongPressToBegin* holds[3] = {};

    void Next() {
        auto& store = platform::SettingsStore::Instance();
        // The new order is saved before Show, which reads it back from the store.
        SaveGauntletOrder(store, NextGauntletOrder(LoadGauntletOrder(store)));
        Show();
    }

  protected:
    void OnEnable() override { Show(); }

  private:
    void Show() {
        const GauntletOrder order = LoadGauntletOrder(platform::SettingsStore::Instance());
        if (platform::Text* t = label.Get()) t->text = OrderText(order);
        // The hold sets the first boss's table as it completes, as a boss's own hold does.
        for (LongPressToBegin* hold : holds) {
            if (hold != nullptr) hold->SetBoss(BossIndex(order[0]));
        }
    }
};

// The best run at each level, read each time the screen is shown.
class GauntletBestRuns : public platform::Component {
  public:
    platform::Ref<platform::Text> lines[3];

  protected:
    void OnEnable() override {
        const auto& store = platform::SettingsStore::Instance();
        for (int i = 0; i < 3; ++i) {
            platform::Text* t = lines[i].Get();
            if (t == nullptr) continue;
            const std::string best = TimeManager::DisplayFormattedTime(
                ReadBestTime(store, kGauntletDisplayName, DifficultyDisplayName(static_cast<Difficulty>(i))));
            // An empty formatted time stands for no best run at this level, and the placeholder
            // text is shown instead.
            t->text = best.empty() ? Tr(kNoBest) : fmt::format(fmt::runtime(Tr(kBestLabel)), best);
        }
    }
};

}  // namespace

GauntletPanel BuildGauntletPanel(Object& canvas) {
    GauntletPanel g;
    Object& screen = Fill(canvas, "GauntletPanel");
    g.panel = &screen;
    Object& panel = Panel(screen, "panel", {0.5f, 0.5f}, {1400, 900}, {}, Color::Hex(0x121110, 1.0f));
    Write(Box(panel, "title", {0.5f, 0.0f}, {1200, 90}, {0, 80}), kTitle, kTitleSize, kGoldBright);
    Write(Box(panel, "subtitle", {0.5f, 0.0f}, {1300, 50}, {0, 140}), kSubtitle, kSmallText, kCreamDim);

    // The order: one wide button with the three names.
    Write(Box(panel, "orderLabel", {0.5f, 0.0f}, {1000, 44}, {0, 205}), kOrderLabel, kSmallText, kCreamDim);
    g.order = &LabelButton(panel, "order", "", {0.5f, 0.0f}, {0, 270}, {1000, 92});
    auto& choice = panel.AddComponent<GauntletOrderChoice>();
    // Both lookups are used untested, so the button must keep a child named `label` with a Text on
    // it.
    choice.label = g.order->object().FindChild("label")->GetComponent<platform::Text>();

    // The three holds, each with its fill and its best run.
    auto& bests = panel.AddComponent<GauntletBestRuns>();
    for (int i = 0; i < 3; ++i) {
        // Rows at y 400, 530 and 660: 110-tall buttons at steps of 130 leave 20 units between
        // them, and the last ends at 715, above the prompt, whose box begins at 725.
        const float y = 400.0f + 130.0f * static_cast<float>(i);
        Object& o =
            Box(panel, std::string("difficulty") + std::to_string(i), {0.5f, 0.0f}, {440, 110}, {0, y});
        LongPressToBegin& press = BuildHoldButton(o, static_cast<Difficulty>(i));
        Write(Box(o, "label", {0.5f, 0.5f}, {440, 70}, {}), kDifficultyLabels[i], 56.0f, kCream);
        g.buttons[i] = &press;
        choice.holds[i] = &press;
        bests.lines[i] =
            &Write(Box(panel, std::string("best") + std::to_string(i), {0.5f, 0.0f}, {380, 60}, {460, y}), "",
                   kBodyText, kGoldBright, platform::TextAnchor::MiddleLeft);
    }
    Write(Box(panel, "prompt", {0.5f, 1.0f}, {900, 50}, {0, -150}), kHoldPrompt, kBodyText, kGoldBright);
    g.back = &LabelButton(panel, "back", TextId::Back, {0.5f, 1.0f}, {0, -70}, {300, 80});
    g.order->onClick.AddListener(&choice, &GauntletOrderChoice::Next);
    screen.AddComponent<platform::DefaultSelection>().firstSelected =
        g.buttons[0]->GetComponent<platform::Selectable>();
    g.cancel = &screen.AddComponent<PanelCancel>();
    // Hidden once the labels and holds are linked; showing the screen then runs both OnEnable
    // methods with their targets in place.
    screen.SetActive(false);
    return g;
}

}  // namespace content
