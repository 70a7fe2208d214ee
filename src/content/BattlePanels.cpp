/*
 * Builds the battle's panels and full-screen sequences as children of a given canvas and hands
 * back pointers to the parts a caller has yet to wire. Shared helpers lay out the guide tables,
 * the statistic rows and the win and lose panels. The language that picks a picture and the
 * bindings that name a key are read while building, so they are those in force at that moment.
 * Panels are filled first and switched off last, while the countdown, victory and defeat roots
 * stay active with their pictures disabled.
 */
#include "content/BattlePanels.h"

#include <string_view>

#include <fmt/format.h>

#include "content/HudStyle.h"
#include "content/InkPictures.h"
#include "content/PanelCancel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultSelection.h"
#include "platform/ui/Slider.h"
#include "queue/SliderTouchArea.h"
#include "queue/UITouchAreaController.h"
#include "shell/Language.h"
#include "shell/PlayerBindings.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/PrepareToFight.h"
#include "ui/Record.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;
using namespace hud;

// A full picture image: the ink picture stretched over a square, switched off until shown (and
// blank until painted).
platform::Image& PictureImage(Object& parent, const std::string& name, float size, Vec2 offset,
                              InkPicture picture) {
    Object& o = Box(parent, name, {0.5f, 0.5f}, {size, size}, offset);
    platform::Image& image = Paint(o, Color::White());
    // The object stays active and just its image component is off, so showing the picture means
    // enabling the image, not the object.
    image.SetEnabled(false);
    ShowInkPictureWhenPainted(image, picture);
    return image;
}

// ---- Guide tables ------------------------------------------------------------------------------

// A row of a guide table: the action's words, and the controls bound to one or two actions now
// (between `before` and `after`), or only `before` for what no binding names.
// Words before and after the controls are a text of the tables (`beforeText`, `afterText`) or, when
// they read the same in every language, a plain one.
struct GuideRow {
    TextId action;
    // Action names handed to BoundControlName. An empty one adds nothing to the row; bound2
    // follows bound after " / ".
    std::string_view bound;
    std::string_view bound2 = {};
    const char* before = "";
    const char* after = "";
    // Count stands for "no text" here: a real id in either field takes the place of the plain
    // string on the same side.
    TextId beforeText = TextId::Count;
    TextId afterText = TextId::Count;
};

// Marks the slot row in the keyboard table and is passed to GuideTable to get that row's keys text
// back, so both uses have to name the same action.
constexpr TextId kSlotKeysAction = TextId::ActionBalls;
// Both the slot row's first text and the answer of GuideSlotKeys for the touch layout under
// default bindings.
constexpr const char* kTouchSlotKeys = "1 – 8";

// Table order is screen order. Eleven rows put the last centre at -330 + 80 + 56 * 10 = 310 and
// its lower edge at 338; a twelfth would reach 394 and touch the hint's box, whose top is at 393.
constexpr GuideRow kKeyboardRows[] = {
    {TextId::ActionMove, "Move", {}, "", "", TextId::Count, TextId::GuideOrArrows},
    {TextId::ActionRun, "Run"},
    {TextId::ActionJump, "Jump"},
    {TextId::ActionEvade, "Evade"},
    {TextId::ActionAppel, "Appel"},
    {TextId::ActionAttack, "NormalAttack"},
    {TextId::ActionFlower, "Flower", {}, "", "", TextId::GuideHold},
    {kSlotKeysAction, {}, {}, kTouchSlotKeys},
    {TextId::ActionSpells, "Fashu1", "Fashu2"},
    {TextId::ActionDrink, "Drink"},
    {TextId::ActionPause, "Esc", {}, "", " / Esc"},
};

// The first row has no action to look up, so its keys text is the PadLeftStick words alone. The
// other rows name the same actions as the keyboard table, read for the gamepad.
constexpr GuideRow kGamepadRows[] = {
    {TextId::ActionMove, {}, {}, "", "", TextId::PadLeftStick},
    {TextId::ActionRun, "Run"},
    {TextId::ActionJump, "Jump"},
    {TextId::ActionEvade, "Evade"},
    {TextId::ActionAttack, "NormalAttack"},
    {TextId::ActionAppel, "Appel"},
    {TextId::ActionDrink, "Drink"},
    {TextId::ActionImmobilize, "Fashu1"},
    {TextId::ActionRockSolid, "Fashu2"},
    {TextId::ActionPause, "Esc"},
};

std::string RowKeys(const GuideRow& row, BindingDevice device) {
    std::string keys = row.beforeText != TextId::Count ? Tr(row.beforeText) : std::string(row.before);
    if (!row.bound.empty()) keys += BoundControlName(row.bound, device);
    if (!row.bound2.empty()) keys += " / " + BoundControlName(row.bound2, device);
    return keys + (row.afterText != TextId::Count ? Tr(row.afterText) : std::string(row.after));
}

// Builds the table; returns the keys text of the row for `action` (nullptr when there is none).
template <std::size_t N>
platform::Text* GuideTable(Object& panel, const std::string& name, TextId title, float centreX,
                           const GuideRow (&rows)[N], BindingDevice device, TextId action = TextId::Count) {
    platform::Text* actionKeys = nullptr;
    // Offsets are from the panel's centre with y down, and kTop is the title's centre. The rule
    // lies 40 below it and the first row 80 below, at -250.
    constexpr float kWidth = 680.0f, kRowHeight = 56.0f, kTop = -330.0f;
    Write(Box(panel, name + "Title", {0.5f, 0.5f}, {kWidth, 64}, {centreX, kTop}), title, 46.0f, kGoldBright);
    Object& rule = Box(panel, name + "Rule", {0.5f, 0.5f}, {kWidth, 2}, {centreX, kTop + 40});
    Paint(rule, kGold);
    for (std::size_t i = 0; i < N; ++i) {
        const float y = kTop + 80 + kRowHeight * static_cast<float>(i);
        // Rows 0, 2, 4 and so on get a faint band, built before the row's texts so that they draw
        // over it.
        if (i % 2 == 0)
            Paint(Box(panel, name + "Band" + std::to_string(i), {0.5f, 0.5f}, {kWidth, kRowHeight},
                      {centreX, y}),
                  Color::Hex(0xFFFFFF, 0.05f));
        // The action's box starts 20 inside the table's left edge (170 - 150) and the keys' box
        // ends 20 inside its right edge (200 - 180), so changing a box's width means moving its
        // centre too.
        Write(Box(panel, name + "Action" + std::to_string(i), {0.5f, 0.5f}, {300, kRowHeight},
                  {centreX - kWidth * 0.5f + 170, y}),
              rows[i].action, kBodyText, kCream, platform::TextAnchor::MiddleLeft);
        platform::Text& keys =
            Write(Box(panel, name + "Keys" + std::to_string(i), {0.5f, 0.5f}, {360, kRowHeight},
                      {centreX + kWidth * 0.5f - 200, y}),
                  RowKeys(rows[i], device), kBodyText, kGoldBright, platform::TextAnchor::MiddleRight);
        // Control names vary in length with the bindings, so a long one shrinks to the 360-wide
        // box.
        keys.shrinkToFit = true;
        // The default action, Count, matches no row in either table, so a call without an action
        // returns nullptr. Were two rows to share the action, the later one would win.
        if (rows[i].action == action) actionKeys = &keys;
    }
    return actionKeys;
}

// A statistic row: label at the left, value at the right; returns the value text.
platform::Text& StatRow(Object& panel, const std::string& name, TextId label, float y) {
    // The label's box spans -350 to 70 about the panel's centre and the value's 40 to 340; they
    // overlap slightly, but the texts are aligned to opposite ends. The value starts at "0", which
    // suits a count; callers clear it for the rows that hold something else.
    Write(Box(panel, name + "Label", {0.5f, 0.0f}, {420, 52}, {-140, y}), label, kBodyText, kCreamDim,
          platform::TextAnchor::MiddleLeft);
    return Write(Box(panel, name, {0.5f, 0.0f}, {300, 52}, {190, y}), "0", kBodyText, kCream,
                 platform::TextAnchor::MiddleRight);
}

EndPanel EndPanelWith(Object& canvas, const std::string& name, TextId title, Color titleColor,
                      const std::string& line, float centreY) {
    EndPanel end;
    Object& panel = Panel(canvas, name, {0.5f, 0.5f}, {920, 400}, {0, centreY});
    end.panel = &panel;
    end.group = &panel.AddComponent<platform::CanvasGroup>();
    // Hidden twice over: the object is switched off below, and its group is transparent and takes
    // no input. Activating the panel is therefore not enough to show it; alpha, interactable and
    // blocksRaycasts must be raised as well.
    end.group->alpha = 0.0f;
    end.group->interactable = false;
    end.group->blocksRaycasts = false;
    Write(Box(panel, "title", {0.5f, 0.0f}, {860, 110}, {0, 80}), title, 96.0f, titleColor);
    Write(Box(panel, "line", {0.5f, 0.0f}, {860, 56}, {0, 170}), line, kBodyText, kCream).shrinkToFit = true;
    // Two buttons 390 wide at -215 and 215 leave a gap of 40 between them and 50 at either side of
    // the 920-wide panel.
    end.restart = &LabelButton(panel, "restart", TextId::Rematch, {0.5f, 0.0f}, {-215, 300}, {390, 92});
    end.quit = &LabelButton(panel, "quit", TextId::BackToMenu, {0.5f, 0.0f}, {215, 300}, {390, 92});
    panel.AddComponent<platform::DefaultSelection>().firstSelected = end.restart;
    panel.SetActive(false);
    return end;
}

}  // namespace

// Under default bindings a fixed range text is enough. Once a key is rebound a range may no longer
// be true, so the keys are listed one by one: slots bound to Q, W and E begin "Q W E".
std::string GuideSlotKeys(bool keyboardLayout) {
    if (BindingsAreDefault()) return keyboardLayout ? Tr(TextId::GuideKeyboardSlots) : kTouchSlotKeys;
    // Rebound: every slot's key, in slot order.
    constexpr std::string_view kSlots[] = {"One", "Two",   "Three", "Four", "Five",
                                           "Six", "Seven", "Eight", "Nine", "Ten"};
    // The touch layout lists the first eight names, One to Eight; the keyboard layout lists all
    // ten.
    const std::size_t count = keyboardLayout ? std::size(kSlots) : 8;
    std::string keys;
    for (std::size_t i = 0; i < count; ++i) {
        // The space goes before every key but the first, so none trails at the end.
        if (i > 0) keys += ' ';
        keys += BoundControlName(kSlots[i], BindingDevice::Keyboard);
    }
    return keys;
}

PausePanel BuildPausePanel(Object& canvas) {
    PausePanel pause;
    Object& dim = Box(canvas, "PausePanel", {0.5f, 0.5f}, {1920, 1080});
    // Replaces the fixed size given to Box, so the dimming follows the parent's size when that is
    // not 1920 x 1080.
    dim.GetComponent<platform::RectTransform>()->StretchToParent();
    Paint(dim, Color::Hex(0x000000, 0.45f), platform::ImageShape::Rectangle, true);
    pause.panel = &dim;
    Object& panel = Panel(dim, "panel", {0.5f, 0.5f}, {640, 800});
    Write(Box(panel, "title", {0.5f, 0.0f}, {600, 90}, {0, 80}), TextId::PauseTitle, kTitleSize, kGoldBright);
    pause.resume = &LabelButton(panel, "resume", TextId::Resume, {0.5f, 0.0f}, {0, 205});
    pause.guide = &LabelButton(panel, "guide", TextId::GuideTitle, {0.5f, 0.0f}, {0, 320});

    // 音量: the label over a gold slider with a round handle.
    Write(Box(panel, "volumeLabel", {0.5f, 0.0f}, {460, 50}, {0, 410}), TextId::Volume, kButtonText, kCream,
          platform::TextAnchor::MiddleLeft);
    Object& track = Box(panel, "volume", {0.5f, 0.0f}, {460, 18}, {0, 470});
    platform::Image& trackImage = Paint(track, kTrack, platform::ImageShape::Rectangle, true);
    Object& fill = Fill(track, "fill");
    Bar(fill, kGold);
    Object& handle = track.CreateChild("handle");
    platform::RectTransform& handleRect = handle.AddComponent<platform::RectTransform>();
    // Both anchors are the same point, so sizeDelta is the handle's whole size, 44 x 44, and not
    // an amount added to the track's.
    handleRect.anchorMin = {0.0f, 0.5f};
    handleRect.anchorMax = {0.0f, 0.5f};
    handleRect.sizeDelta = {44, 44};
    Paint(handle, kGoldBright, platform::ImageShape::Circle);
    platform::Slider& slider = track.AddComponent<platform::Slider>();
    slider.targetGraphic = &trackImage;
    slider.fillRect = fill.GetComponent<platform::RectTransform>();
    slider.handleRect = &handleRect;
    slider.minValue = 0.0f;
    slider.maxValue = 1.0f;
    // Set without notifying, so building the panel does not reach listeners as a change of volume.
    // The range is set first; 0.8 is four fifths of it.
    slider.SetValueWithoutNotify(0.8f);
    platform::SelectionFrame& focus = track.AddComponent<platform::SelectionFrame>();
    focus.color = kGoldBright;
    // The handle stands (44 - 18) / 2 = 13 above and below the track, so a margin of 18 leaves 5
    // between them.
    focus.margin = 18.0f;  // clear of the handle, which stands out of the thin track
    focus.thickness = 5.0f;
    pause.volume = &slider;
    pause.volumeTouch = &track.AddComponent<SliderTouchArea>();

    pause.restart = &LabelButton(panel, "restart", TextId::Restart, {0.5f, 0.0f}, {0, 575});
    pause.quit = &LabelButton(panel, "quit", TextId::BackToMenu, {0.5f, 0.0f}, {0, 690});
    // The default selection and the cancel component sit on the dim layer because that is the
    // object switched on and off; the inner panel stays active inside it.
    dim.AddComponent<platform::DefaultSelection>().firstSelected = pause.resume;
    pause.cancel = &dim.AddComponent<PanelCancel>();
    // Why the battle stopped, when it stopped by itself (a pad pulled out, the window left).
    pause.noticePlate = &Panel(dim, "notice", {0.5f, 0.0f}, {1300, 76}, {0, 96}, Color::Hex(0x121110, 0.95f));
    pause.notice = &Write(Fill(*pause.noticePlate, "line"), "", kBodyText, kGoldBright);
    // Switched off separately from the panel, so a pause the player asked for opens without a
    // notice. Showing one takes both the text and the plate.
    pause.noticePlate->SetActive(false);
    dim.SetActive(false);
    return pause;
}

GuidePanel BuildGuidePanel(Object& canvas) {
    GuidePanel guide;
    Object& panel = Panel(canvas, "GuidePanel", {0.5f, 0.5f}, {1600, 960}, {}, Color::Hex(0x121110, 0.9f));
    guide.panel = &panel;
    guide.touchArea = &panel.AddComponent<UITouchAreaController>();
    Write(Box(panel, "title", {0.5f, 0.5f}, {800, 90}, {0, -410}), TextId::GuideTitle, kTitleSize,
          kGoldBright);
    // The tables are 680 wide and centred at -390 and 390, spanning -730 to -50 and 50 to 730. The
    // slot row's text is kept because it depends on the layout in use; GuideSlotKeys supplies the
    // words for either one.
    guide.slotKeys = GuideTable(panel, "keyboard", TextId::KeyboardWord, -390.0f, kKeyboardRows,
                                BindingDevice::Keyboard, kSlotKeysAction);
    GuideTable(panel, "gamepad", TextId::GamepadWord, 390.0f, kGamepadRows, BindingDevice::Gamepad);
    Write(Box(panel, "hint", {0.5f, 0.5f}, {900, 44}, {-250, 415}), TextId::GuideTouchHint, kSmallText,
          kCreamDim, platform::TextAnchor::MiddleLeft);
    guide.back = &LabelButton(panel, "back", TextId::Back, {0.5f, 0.5f}, {520, 410}, {300, 80});
    panel.AddComponent<platform::DefaultSelection>().firstSelected = guide.back;
    guide.cancel = &panel.AddComponent<PanelCancel>();
    panel.SetActive(false);
    return guide;
}

// The four pictures share one centre, so they are meant to be enabled one at a time. The backdrop
// is built first to lie behind them. pausePanel is left to the caller, which builds the pause
// panel after this.
PrepareToFight& BuildCountdown(Object& canvas) {
    Object& root = Fill(canvas, "Countdown");
    PrepareToFight& countdown = root.AddComponent<PrepareToFight>();
    Object& backdrop = Fill(root, "backGround");
    countdown.backGround = &Paint(backdrop, Color{0.14f, 0.14f, 0.14f, 0.5f});
    countdown.backGround->SetEnabled(false);
    countdown.three = &PictureImage(root, "three", 520, {0, -40}, InkPicture::Three);
    countdown.two = &PictureImage(root, "two", 520, {0, -40}, InkPicture::Two);
    countdown.one = &PictureImage(root, "one", 520, {0, -40}, InkPicture::One);
    // Picks both the picture and its size, so the two conditions below have to agree; the English
    // word gets a square of 720 instead of 640.
    const bool english = CurrentLanguage() == Language::English;
    countdown.fight = &PictureImage(root, "fight", english ? 720 : 640, {0, -40},
                                    english ? InkPicture::FightWord : InkPicture::Fight);
    return countdown;
}

BattleWinFont& BuildVictoryCharacters(Object& canvas, const std::string& bossName) {
    Object& root = Fill(canvas, "VictoryCharacters");
    BattleWinFont& win = root.AddComponent<BattleWinFont>();
    // In English the whole word goes into de and sheng is not assigned here, so code that uses the
    // two characters has to allow for a missing second one.
    if (CurrentLanguage() == Language::English) {
        // One word over both places.
        win.de = &PictureImage(root, "de", 920, {0, -110}, InkPicture::VictoryWord);
    } else {
        // Two squares of 460 centred at -230 and 230 meet in the middle and together cover the
        // same 920 as the single English picture.
        win.de = &PictureImage(root, "de", 460, {-230, -110}, InkPicture::De);
        win.sheng = &PictureImage(root, "sheng", 460, {230, -110}, InkPicture::Sheng);
    }
    Object& name = Box(root, "bossName", {0.5f, 0.5f}, {900, 90}, {0, 180});
    Paint(Box(name, "plate", {0.5f, 0.5f}, {520, 84}), kPanel);
    Write(Fill(name, "text"), bossName, 64.0f, kCream);
    // This is the box and not its text, so the plate and the name appear together.
    win.bossName = &name;
    Object& info = Box(root, "information", {0.5f, 0.5f}, {900, 60}, {0, 262});
    Write(info, TextId::BossDefeated, kButtonText, kGoldBright);
    win.information = &info;
    // Unlike the pictures above, these two are hidden as whole objects and have to be activated to
    // show.
    name.SetActive(false);
    info.SetActive(false);
    return win;
}

BattleLoseEffect& BuildDefeatEffect(Object& canvas) {
    Object& root = Fill(canvas, "DefeatEffect");
    BattleLoseEffect& lose = root.AddComponent<BattleLoseEffect>();
    // The fade starts both transparent and disabled, so enabling it shows nothing until its alpha
    // rises. It is built before the picture, which therefore draws over it.
    lose.fadePanel =
        &Paint(Fill(root, "fadePanel"), Color{0, 0, 0, 0}, platform::ImageShape::Rectangle, true);
    lose.fadePanel->SetEnabled(false);
    lose.gameOverImage = CurrentLanguage() == Language::English
                             ? &PictureImage(root, "gameOverImage", 700, {0, -250}, InkPicture::DefeatWord)
                             : &PictureImage(root, "gameOverImage", 440, {0, -250}, InkPicture::Bai);
    return lose;
}

ResultPanel BuildResultPanel(Object& canvas) {
    ResultPanel result;
    Object& panel = Panel(canvas, "ResultPanel", {0.5f, 0.5f}, {820, 960}, {}, Color::Hex(0x121110, 0.9f));
    result.panel = &panel;
    Write(Box(panel, "title", {0.5f, 0.0f}, {760, 90}, {0, 70}), TextId::ResultTitle, kTitleSize,
          kGoldBright);
    Paint(Box(panel, "rule", {0.5f, 0.0f}, {700, 2}, {0, 122}), kGold);
    // Centre of the current row, measured down from the panel's top. Each y += kStep below moves
    // it before the row is built, so the order of these statements is the order on screen: 165,
    // 223, 281 and on to 687 for fourBallCount.
    float y = 165.0f;
    constexpr float kStep = 58.0f;
    result.currentBossDifficulty = &StatRow(panel, "currentBossDifficulty", TextId::StatDifficulty, y);
    // Difficulty and time are not counts, so the "0" from StatRow is cleared and they stay blank
    // until filled.
    result.currentBossDifficulty->text.clear();
    result.ballCount = &StatRow(panel, "ballCount", TextId::StatBallsSpent, y += kStep);
    result.cumulativeHarm = &StatRow(panel, "cumulativeHarm", TextId::StatDamageDealt, y += kStep);
    result.maximumDamagePerShot = &StatRow(panel, "maximumDamagePerShot", TextId::StatBiggestHit, y += kStep);
    result.cumulativeInjury = &StatRow(panel, "cumulativeInjury", TextId::StatDamageTaken, y += kStep);
    result.medicineCount = &StatRow(panel, "medicineCount", TextId::StatMedicine, y += kStep);
    result.drinkCount = &StatRow(panel, "drinkCount", TextId::StatDrinks, y += kStep);
    result.perfectDodgeCount = &StatRow(panel, "perfectDodgeCount", TextId::StatPerfectDodges, y += kStep);
    result.parryCount = &StatRow(panel, "parryCount", TextId::StatParries, y += kStep);
    result.fourBallCount = &StatRow(panel, "fourBallCount", TextId::StatFourBall, y += kStep);
    // Reads y without moving it: the rule lands at 687 + 45 = 732, between the last count and the
    // time at 687 + 58 + 30 = 775.
    Paint(Box(panel, "rule2", {0.5f, 0.0f}, {700, 2}, {0, y + 45}), kGold);
    result.time = &StatRow(panel, "time", TextId::StatTime, y += kStep + 30);
    result.time->text.clear();
    result.time->fontSize = 46.0f;
    result.time->color = kGoldBright;
    // Hangs 78 below the time row, at 853, so its lower edge at 885 stays inside the 960-high
    // panel.
    Object& badge = Box(panel, "newRecord", {0.5f, 0.0f}, {220, 64}, {0, y + 78});
    Paint(badge, kVermilion);
    GoldEdge(badge, 4.0f, 2.0f, kGoldBright);
    Write(Fill(badge, "text"), TextId::NewRecord, kBodyText, kCream);
    badge.SetActive(false);
    result.newRecord = &badge;
    result.record = &panel.AddComponent<Record>();
    // Record is handed just the two texts cleared above; the counts are reached through the
    // returned struct.
    result.record->currentBossDifficulty = result.currentBossDifficulty;
    result.record->timeSpeed = result.time;
    panel.SetActive(false);
    return result;
}

EndPanel BuildWinPanel(Object& canvas, const std::string& bossName) {
    // The translated line is a format string known only at run time, which fmt::runtime lets past
    // the compile-time check. A malformed placeholder in a translation therefore throws here
    // instead of failing the build.
    return EndPanelWith(canvas, "WinPanel", TextId::WinTitle, kGoldBright,
                        fmt::format(fmt::runtime(Tr(TextId::WinLine)), bossName), 0.0f);
}

EndPanel BuildLosePanel(Object& canvas, const std::string& bossName) {
    // Centred 270 below the middle, so the panel spans 70 to 470 and leaves the upper part of the
    // screen to the defeat picture centred at -250.
    return EndPanelWith(canvas, "LosePanel", TextId::LoseTitle, kVermilion,
                        fmt::format(fmt::runtime(Tr(TextId::LoseLine)), bossName), 270.0f);
}

}  // namespace content
