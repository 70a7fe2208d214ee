#include "content/menu/MenuPanels.h"

#include "content/menu/HoldButton.h"

#include <limits>
#include <string>

#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "bosses/HXF_ToughLevel.h"
#include "content/Battles.h"
#include "content/HudStyle.h"
#include "content/PanelCancel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultSelection.h"
#include "shell/BestTimeKey.h"
#include "shell/CombatRecord.h"
#include "shell/GauntletRun.h"
#include "shell/text/ShownNames.h"
#include "ui/BestRecord.h"
#include "ui/HoverShowRecord.h"
#include "ui/LongPressToBegin.h"
#include "ui/MenuManager.h"
#include "ui/PanelEntrance.h"
#include "ui/UIFadeIn.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace hud;

// The menu's full screens cover the title card behind them (its name must not show through).
constexpr Color kScreenBody = Color::Hex(0x121110, 1.0f);

// The slide-and-fade clips of the panels' entrances.
constexpr const char* kEntranceAnimation = "menu_panels";
// The boss list's cards: clear of the title above and of 返回 below; four (the bosses and 连战) fit
// the row when a little narrower.
constexpr float kCardY = 10.0f, kCardWidth = 360.0f, kCardHeight = 640.0f, kCardSpacing = 400.0f;
// The opaque bodies of the boss list and the difficulty panel come up over this long.
constexpr float kBodyFadeSeconds = 0.35f;

// A panel that enters with a clip: the animated wrapper has a canvas group (the fade) and no image,
// so that the clip's alpha reaches the whole panel.
Object& AnimatedScreen(Object& canvas, const std::string& name) {
    Object& screen = Fill(canvas, name);
    screen.AddComponent<platform::CanvasGroup>();
    auto loaded = platform::ControllerLibrary::Shared().Load(kEntranceAnimation);
    if (loaded.controller) screen.AddComponent<platform::Animator>(loaded.controller);
    return screen;
}

// A boss card's beaten marks (◆ beaten, ◇ not yet, per difficulty), read each time the list is
// shown: a win since the list was built shows when the player comes back to it.
class BeatenMarks : public platform::Component {
  public:
    std::string_view bossName;
    platform::Ref<platform::Text> text;

  protected:
    void OnEnable() override {
        platform::Text* t = text.Get();
        if (t == nullptr) return;
        const auto& store = platform::SettingsStore::Instance();
        std::string marks;
        for (Difficulty d : kAllDifficulties) {
            const bool beaten = ReadBestTime(store, bossName, DifficultyDisplayName(d)) <
                                std::numeric_limits<float>::infinity();
            marks += std::string(beaten ? "◆" : "◇") + std::string(ShownDifficultyName(d)) + " ";
        }
        t->text = marks;
    }
};

constexpr TextId kDifficultyLines[3] = {
    TextId::DifficultyLineXingzhe,
    TextId::DifficultyLineRusheng,
    TextId::DifficultyLineQitian,
};

}  // namespace

TitleMenu BuildTitleMenu(Object& canvas) {
    TitleMenu menu;
    Object& panel = Fill(canvas, "TitleMenu");
    menu.panel = &panel;
    // Under the title card's name (the game's name, drawn by the persistent scene behind the menu).
    // Six buttons a little slimmer than a panel's, so that the column still fits under the title
    // card's version line.
    Object& column = Panel(panel, "column", {0.5f, 0.5f}, {560, 540}, {0, 225});
    Write(Box(column, "subtitle", {0.5f, 0.0f}, {520, 50}, {0, 22}), TextId::MenuSubtitle, kSmallText,
          kCreamDim);
    const Vec2 size{kButtonSize.x, 64.0f};
    menu.start = &LabelButton(column, "start", TextId::MenuStart, {0.5f, 0.0f}, {0, 100}, size);
    menu.tutorial = &LabelButton(column, "tutorial", TextId::MenuTutorial, {0.5f, 0.0f}, {0, 172}, size);
    menu.spar = &LabelButton(column, "spar", TextId::MenuSpar, {0.5f, 0.0f}, {0, 244}, size);
    menu.train = &LabelButton(column, "train", TextId::MenuTrain, {0.5f, 0.0f}, {0, 316}, size);
    menu.settings = &LabelButton(column, "settings", TextId::MenuSettings, {0.5f, 0.0f}, {0, 388}, size);
    menu.quit = &LabelButton(column, "quit", TextId::MenuQuit, {0.5f, 0.0f}, {0, 460}, size);
    return menu;
}

BossList BuildBossList(Object& canvas) {
    BossList list;
    Object& screen = AnimatedScreen(canvas, "RepeatBattle");
    list.panel = &screen;
    // The pictures are drawn in the world under the canvas and show through their cards; the body
    // around the cards is opaque, so that nothing of the title
    // card behind shows through it.
    Object& panel = Box(screen, "panel", {0.5f, 0.5f}, {1640, 900});
    std::vector<const BattleDefinition*> fightable;
    for (const BattleDefinition& battle : Battles()) {
        if (battle.Fightable()) fightable.push_back(&battle);
    }
    const float spacing = kCardSpacing;
    const std::size_t cardCount = fightable.size() + 1;  // and 连战
    const float first = -spacing * 0.5f * static_cast<float>(cardCount - 1);
    // The body, drawn first (under the title and the cards): above and below the row of cards, and between
    // and beside them.
    std::vector<Object*> body;
    const auto strip = [&](Vec2 offset, Vec2 size) {
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        Object& o = Box(panel, "body" + std::to_string(body.size()), {0.5f, 0.5f}, size, offset);
        Paint(o, kScreenBody, platform::ImageShape::Rectangle, true);
        o.AddComponent<UIFadeIn>().fadeDuration = kBodyFadeSeconds;
        body.push_back(&o);
    };
    const float top = kCardY - kCardHeight * 0.5f, bottom = kCardY + kCardHeight * 0.5f;
    strip({0, (-450.0f + top) * 0.5f}, {1640, top + 450.0f});
    strip({0, (bottom + 450.0f) * 0.5f}, {1640, 450.0f - bottom});
    float left = -820.0f;
    for (std::size_t i = 0; i <= cardCount; ++i) {
        const float right =
            i < cardCount ? first + spacing * static_cast<float>(i) - kCardWidth * 0.5f : 820.0f;
        strip({(left + right) * 0.5f, kCardY}, {right - left, kCardHeight});
        left = right + kCardWidth;
    }
    Write(Box(panel, "title", {0.5f, 0.0f}, {900, 90}, {0, 80}), TextId::BossListTitle, kTitleSize,
          kGoldBright);
    for (std::size_t i = 0; i < fightable.size(); ++i) {
        const BattleDefinition& battle = *fightable[i];
        const float x = first + spacing * static_cast<float>(i);
        const std::string name = "boss" + std::to_string(battle.index);
        // The card: the picture shows through its window (drawn in the world under the canvas),
        // the name and the beaten marks under it.
        platform::Button& card =
            LabelButton(panel, name, "", {0.5f, 0.5f}, {x, kCardY}, {kCardWidth, kCardHeight});
        card.targetGraphic->color = Color::Hex(0x4A4232, 0.35f);
        if (Object* label = card.object().FindChild("label")) label->SetActive(false);
        Write(Box(card.object(), "name", {0.5f, 1.0f}, {330, 70}, {0, -120}), ShownNameId(battle.displayName),
              56.0f, kCream);
        Object& beaten = Box(card.object(), "beaten", {0.5f, 1.0f}, {400, 50}, {0, -55});
        auto& marks = beaten.AddComponent<BeatenMarks>();
        marks.bossName = battle.displayName;
        marks.text = &Write(beaten, "", kSmallText, kGoldBright);
        list.cards.push_back({&battle, &card});
    }
    {
        // 连战: no picture behind it, the run's name and line on the card itself.
        const float x = first + spacing * static_cast<float>(fightable.size());
        platform::Button& card =
            LabelButton(panel, "gauntlet", "", {0.5f, 0.5f}, {x, kCardY}, {kCardWidth, kCardHeight});
        card.targetGraphic->color = Color::Hex(0x4A4232, 1.0f);  // opaque: no picture shows through it
        if (Object* label = card.object().FindChild("label")) label->SetActive(false);
        Write(Box(card.object(), "name", {0.5f, 0.5f}, {340, 120}, {0, -60}), TextId::NameGauntlet, 96.0f,
              kGoldBright);
        Write(Box(card.object(), "line", {0.5f, 0.5f}, {340, 50}, {0, 40}), TextId::GauntletCardLine,
              kSmallText, kCream);
        Object& beaten = Box(card.object(), "beaten", {0.5f, 1.0f}, {340, 50}, {0, -55});
        auto& marks = beaten.AddComponent<BeatenMarks>();
        marks.bossName = kGauntletDisplayName;
        marks.text = &Write(beaten, "", kSmallText, kGoldBright);
        list.gauntlet = &card;
    }
    GoldEdge(panel);
    list.back = &LabelButton(panel, "back", TextId::Back, {0.5f, 1.0f}, {0, -70}, {300, 80});
    if (!list.cards.empty())
        screen.AddComponent<platform::DefaultSelection>().firstSelected = list.cards.front().button;
    list.cancel = &screen.AddComponent<PanelCancel>();
    screen.AddComponent<RepeatBattle>();
    screen.SetActive(false);
    return list;
}

DifficultyPanel BuildDifficultyPanel(Object& canvas) {
    DifficultyPanel d;
    Object& screen = AnimatedScreen(canvas, "ChooseDifficulty");
    d.panel = &screen;
    // The panel's body is laid around the picture's window, not over it: the picture is drawn in the
    // world under the canvas and keeps its own colours.
    Object& panel = Box(screen, "panel", {0.5f, 0.5f}, {1700, 920});
    struct Strip {
        Vec2 offset, size;
    };
    const Strip strips[] = {{{-810, 0}, {80, 920}},
                            {{289, 0}, {1122, 920}},
                            {{-520, -400}, {500, 120}},
                            {{-520, 380}, {500, 160}}};
    int n = 0;
    for (const Strip& strip : strips) {
        Object& body = Box(panel, "body" + std::to_string(n++), {0.5f, 0.5f}, strip.size, strip.offset);
        Paint(body, kScreenBody, platform::ImageShape::Rectangle, true);
        // The body comes up out of the title card the first time the panel opens.
        body.AddComponent<UIFadeIn>().fadeDuration = kBodyFadeSeconds;
    }
    GoldEdge(panel);
    // The left: the picture's window (the world figure shows through) and the boss's name.
    Object& frame = Box(panel, "pictureFrame", {0.5f, 0.5f}, {500, 640}, {-520, -20});
    GoldEdge(frame, 0.0f, 3.0f, kGold);
    Object& nameBox = Box(panel, "bossName", {0.5f, 0.5f}, {500, 90}, {-520, 355});
    d.bossName = &Write(nameBox, "", 64.0f, kCream);
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    nameBox.AddComponent<GetBossName>().combatRecord = &record;

    // The middle: the three hold buttons, each with its fill under the label.
    constexpr TextId labels[3] = {TextId::NameXingzhe, TextId::NameRusheng, TextId::NameQitian};
    for (int i = 0; i < 3; ++i) {
        const float y = -250.0f + 170.0f * static_cast<float>(i);
        Object& o =
            Box(panel, std::string("difficulty") + std::to_string(i), {0.5f, 0.5f}, {440, 120}, {40, y});
        LongPressToBegin& press = BuildHoldButton(o, static_cast<Difficulty>(i));
        Write(Box(o, "label", {0.5f, 0.5f}, {440, 70}, {0, -18}), labels[i], 56.0f, kCream);
        Write(Box(o, "line", {0.5f, 0.5f}, {430, 40}, {0, 34}), kDifficultyLines[i], 26.0f, kCreamDim);
        press.combatRecord = &record;
        press.daSheng_ToughLevel = &platform::Assets::Get<DaSheng_ToughLevel>("dasheng");
        press.hXF_ToughLevel = &platform::Assets::Get<HXF_ToughLevel>("tiger");
        press.guangZhi_ToughLevel = &platform::Assets::Get<GuangZhi_ToughLevel>("guangzhi");
        d.buttons[i] = &press;
        // The record button: while this difficulty is pointed at, its best time stands at the
        // button's right (empty without one) and a gold bar lights at its left.
        Object& recordLine = Box(o, "record", {0.5f, 0.5f}, {150, 40}, {138, -18});
        auto& each = recordLine.AddComponent<EachLevel_Record>();
        each.combatRecord = &record;
        each.TimeSpend = &Write(recordLine, "", 26.0f, kGoldBright, platform::TextAnchor::MiddleRight);
        platform::Image& bar = Paint(Box(o, "recordBar", {0.5f, 0.5f}, {8, 96}, {-206, 0}), kGoldBright);
        bar.SetEnabled(false);
        auto& show = o.AddComponent<HoverShowRecord>();
        show.content = &recordLine;
        show.buttonBackImage = &bar;
        d.recordButtons[i] = &show;
    }
    // The right: the caption and description of the pointed difficulty, the best-time block and
    // the hold prompt; the captions and lines are the buttons', one shown at a time.
    Object& detail = Box(panel, "detail", {0.5f, 0.5f}, {560, 640}, {560, -20});
    Object& describe = Box(detail, "discribe", {0.5f, 0.0f}, {540, 220}, {0, 110});
    for (int i = 0; i < 3; ++i) {
        platform::Text& caption =
            Write(Box(describe, std::string("caption") + std::to_string(i), {0.5f, 0.0f}, {520, 80}, {0, 40}),
                  labels[i], 70.0f, kGoldBright);
        caption.SetEnabled(false);
        LongPressToBegin& b = *d.buttons[i];
        (i == 0 ? b.xingzhe_name : i == 1 ? b.rusheng_name : b.qitian_name) = &caption;
    }
    // The description line follows its caption (a child of it), so each button switches its own.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            platform::Text* caption = j == 0   ? d.buttons[0]->xingzhe_name.Get()
                                      : j == 1 ? d.buttons[0]->rusheng_name.Get()
                                               : d.buttons[0]->qitian_name.Get();
            LongPressToBegin& b = *d.buttons[i];
            (j == 0 ? b.xingzhe_name : j == 1 ? b.rusheng_name : b.qitian_name) = caption;
        }
        d.buttons[i]->discribe = &describe;
    }
    // Best times: one block per boss, each with its three lines.
    for (const BattleDefinition& battle : Battles()) {
        Object& block = Box(detail, std::string("record") + std::to_string(battle.index), {0.5f, 0.0f},
                            {540, 200}, {0, 380});
        Paint(block, Color::Hex(0x0B0A09, 0.6f));
        GoldEdge(block, 4.0f, 1.5f);
        auto& best = block.AddComponent<BestRecord>();
        best.combatRecord = &record;
        Object& tryText = Box(block, "haveATry", {0.5f, 0.0f}, {520, 70}, {0, 60});
        Write(tryText, TextId::NoRecordTryIt, kBodyText, kCreamDim);
        Object& bestText = Box(block, "bestRecord", {0.5f, 0.0f}, {520, 60}, {0, 45});
        Write(bestText, TextId::BestTime, kSmallText, kCreamDim);
        bestText.SetActive(false);
        best.haveATry = &tryText;
        best.bestRecord = &bestText;
        platform::Ref<Object>* lines[3] = {&best.xingzhe_record, &best.rusheng_record, &best.qitian_record};
        for (int i = 0; i < 3; ++i) {
            Object& line =
                Box(block, std::string("line") + std::to_string(i), {0.5f, 0.0f}, {520, 70}, {0, 125});
            auto& each = line.AddComponent<EachLevel_Record>();
            each.combatRecord = &record;
            each.TimeSpend = &Write(line, "", 56.0f, kGoldBright);
            line.SetActive(false);
            *lines[i] = &line;
        }
        block.SetActive(false);
        d.records[static_cast<int>(battle.boss)] = &block;
    }
    Object& prompt = Box(detail, "longpress_to_challenge", {0.5f, 1.0f}, {540, 60}, {0, -20});
    Write(prompt, TextId::HoldToChallenge, kBodyText, kGoldBright);
    prompt.SetActive(false);
    describe.SetActive(false);
    for (LongPressToBegin* b : d.buttons)
        b->longpress_to_challenge = &prompt;

    d.back = &LabelButton(panel, "back", TextId::Back, {0.5f, 1.0f}, {40, -70}, {300, 80});
    screen.AddComponent<platform::DefaultSelection>().firstSelected =
        d.buttons[0]->GetComponent<platform::Selectable>();
    d.cancel = &screen.AddComponent<PanelCancel>();
    screen.AddComponent<ChooseDifficulty>();
    screen.SetActive(false);
    return d;
}

}  // namespace content
