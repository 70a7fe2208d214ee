#include "content/BattlePanels.h"

#include <string_view>

#include "content/HudStyle.h"
#include "content/InkPictures.h"
#include "content/PanelCancel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultSelection.h"
#include "platform/ui/Slider.h"
#include "queue/SliderTouchArea.h"
#include "queue/UITouchAreaController.h"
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
    image.SetEnabled(false);
    ShowInkPictureWhenPainted(image, picture);
    return image;
}

// ---- Guide tables ------------------------------------------------------------------------------

// A row of a guide table: the action's words, and the controls bound to one or two actions now
// (between `before` and `after`), or only `before` for what no binding names.
struct GuideRow {
    std::string_view action;
    std::string_view bound;
    std::string_view bound2 = {};
    const char* before = "";
    const char* after = "";
};

constexpr std::string_view kSlotKeysAction = "技能球";
constexpr const char* kTouchSlotKeys = "1 – 8";
constexpr const char* kKeyboardSlotKeys = "1 – 9、0";

constexpr GuideRow kKeyboardRows[] = {
    {"移动", "Move", {}, "", " 或 ← / →"},
    {"奔跑", "Run"},
    {"跳跃", "Jump"},
    {"闪避", "Evade"},
    {"垫步", "Appel"},
    {"普通攻击", "NormalAttack"},
    {"棍花 / 格挡", "Flower", {}, "按住 "},
    {kSlotKeysAction, {}, {}, kTouchSlotKeys},
    {"定身法 / 磐石法", "Fashu1", "Fashu2"},
    {"饮酒", "Drink"},
    {"暂停", "Esc", {}, "", " / Esc"},
};

constexpr GuideRow kGamepadRows[] = {
    {"移动", {}, {}, "左摇杆"},   {"奔跑", "Run"},   {"跳跃", "Jump"},  {"闪避", "Evade"},
    {"普通攻击", "NormalAttack"}, {"垫步", "Appel"}, {"饮酒", "Drink"}, {"定身法", "Fashu1"},
    {"磐石法", "Fashu2"},         {"暂停", "Esc"},
};

std::string RowKeys(const GuideRow& row, BindingDevice device) {
    std::string keys = row.before;
    if (!row.bound.empty()) keys += BoundControlName(row.bound, device);
    if (!row.bound2.empty()) keys += " / " + BoundControlName(row.bound2, device);
    return keys + row.after;
}

// Builds the table; returns the keys text of the row for `action` (nullptr when there is none).
template <std::size_t N>
platform::Text* GuideTable(Object& panel, const std::string& name, const std::string& title, float centreX,
                           const GuideRow (&rows)[N], BindingDevice device, std::string_view action = {}) {
    platform::Text* actionKeys = nullptr;
    constexpr float kWidth = 680.0f, kRowHeight = 56.0f, kTop = -330.0f;
    Write(Box(panel, name + "Title", {0.5f, 0.5f}, {kWidth, 64}, {centreX, kTop}), title, 46.0f, kGoldBright);
    Object& rule = Box(panel, name + "Rule", {0.5f, 0.5f}, {kWidth, 2}, {centreX, kTop + 40});
    Paint(rule, kGold);
    for (std::size_t i = 0; i < N; ++i) {
        const float y = kTop + 80 + kRowHeight * static_cast<float>(i);
        if (i % 2 == 0)
            Paint(Box(panel, name + "Band" + std::to_string(i), {0.5f, 0.5f}, {kWidth, kRowHeight},
                      {centreX, y}),
                  Color::Hex(0xFFFFFF, 0.05f));
        Write(Box(panel, name + "Action" + std::to_string(i), {0.5f, 0.5f}, {300, kRowHeight},
                  {centreX - kWidth * 0.5f + 170, y}),
              std::string(rows[i].action), kBodyText, kCream, platform::TextAnchor::MiddleLeft);
        platform::Text& keys =
            Write(Box(panel, name + "Keys" + std::to_string(i), {0.5f, 0.5f}, {360, kRowHeight},
                      {centreX + kWidth * 0.5f - 200, y}),
                  RowKeys(rows[i], device), kBodyText, kGoldBright, platform::TextAnchor::MiddleRight);
        if (rows[i].action == action) actionKeys = &keys;
    }
    return actionKeys;
}

// A statistic row: label at the left, value at the right; returns the value text.
platform::Text& StatRow(Object& panel, const std::string& name, const std::string& label, float y) {
    Write(Box(panel, name + "Label", {0.5f, 0.0f}, {420, 52}, {-140, y}), label, kBodyText, kCreamDim,
          platform::TextAnchor::MiddleLeft);
    return Write(Box(panel, name, {0.5f, 0.0f}, {300, 52}, {190, y}), "0", kBodyText, kCream,
                 platform::TextAnchor::MiddleRight);
}

EndPanel EndPanelWith(Object& canvas, const std::string& name, const std::string& title, Color titleColor,
                      const std::string& line, float centreY) {
    EndPanel end;
    Object& panel = Panel(canvas, name, {0.5f, 0.5f}, {920, 400}, {0, centreY});
    end.panel = &panel;
    end.group = &panel.AddComponent<platform::CanvasGroup>();
    end.group->alpha = 0.0f;
    end.group->interactable = false;
    end.group->blocksRaycasts = false;
    Write(Box(panel, "title", {0.5f, 0.0f}, {860, 110}, {0, 80}), title, 96.0f, titleColor);
    Write(Box(panel, "line", {0.5f, 0.0f}, {860, 56}, {0, 170}), line, kBodyText, kCream);
    end.restart = &LabelButton(panel, "restart", "再战", {0.5f, 0.0f}, {-215, 300}, {390, 92});
    end.quit = &LabelButton(panel, "quit", "返回菜单", {0.5f, 0.0f}, {215, 300}, {390, 92});
    panel.AddComponent<platform::DefaultSelection>().firstSelected = end.restart;
    panel.SetActive(false);
    return end;
}

}  // namespace

std::string GuideSlotKeys(bool keyboardLayout) {
    if (BindingsAreDefault()) return keyboardLayout ? kKeyboardSlotKeys : kTouchSlotKeys;
    // Rebound: every slot's key, in slot order.
    constexpr std::string_view kSlots[] = {"One", "Two",   "Three", "Four", "Five",
                                           "Six", "Seven", "Eight", "Nine", "Ten"};
    const std::size_t count = keyboardLayout ? std::size(kSlots) : 8;
    std::string keys;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) keys += ' ';
        keys += BoundControlName(kSlots[i], BindingDevice::Keyboard);
    }
    return keys;
}

PausePanel BuildPausePanel(Object& canvas) {
    PausePanel pause;
    Object& dim = Box(canvas, "PausePanel", {0.5f, 0.5f}, {1920, 1080});
    dim.GetComponent<platform::RectTransform>()->StretchToParent();
    Paint(dim, Color::Hex(0x000000, 0.45f), platform::ImageShape::Rectangle, true);
    pause.panel = &dim;
    Object& panel = Panel(dim, "panel", {0.5f, 0.5f}, {640, 800});
    Write(Box(panel, "title", {0.5f, 0.0f}, {600, 90}, {0, 80}), "暂停", kTitleSize, kGoldBright);
    pause.resume = &LabelButton(panel, "resume", "继续", {0.5f, 0.0f}, {0, 205});
    pause.guide = &LabelButton(panel, "guide", "操作说明", {0.5f, 0.0f}, {0, 320});

    // 音量: the label over a gold slider with a round handle.
    Write(Box(panel, "volumeLabel", {0.5f, 0.0f}, {460, 50}, {0, 410}), "音量", kButtonText, kCream,
          platform::TextAnchor::MiddleLeft);
    Object& track = Box(panel, "volume", {0.5f, 0.0f}, {460, 18}, {0, 470});
    platform::Image& trackImage = Paint(track, kTrack, platform::ImageShape::Rectangle, true);
    Object& fill = Fill(track, "fill");
    Bar(fill, kGold);
    Object& handle = track.CreateChild("handle");
    platform::RectTransform& handleRect = handle.AddComponent<platform::RectTransform>();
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
    slider.SetValueWithoutNotify(0.8f);
    platform::SelectionFrame& focus = track.AddComponent<platform::SelectionFrame>();
    focus.color = kGoldBright;
    focus.margin = 18.0f;  // clear of the handle, which stands out of the thin track
    focus.thickness = 5.0f;
    pause.volume = &slider;
    pause.volumeTouch = &track.AddComponent<SliderTouchArea>();

    pause.restart = &LabelButton(panel, "restart", "重新开始", {0.5f, 0.0f}, {0, 575});
    pause.quit = &LabelButton(panel, "quit", "返回菜单", {0.5f, 0.0f}, {0, 690});
    dim.AddComponent<platform::DefaultSelection>().firstSelected = pause.resume;
    pause.cancel = &dim.AddComponent<PanelCancel>();
    // Why the battle stopped, when it stopped by itself (a pad pulled out, the window left).
    pause.noticePlate = &Panel(dim, "notice", {0.5f, 0.0f}, {1300, 76}, {0, 96}, Color::Hex(0x121110, 0.95f));
    pause.notice = &Write(Fill(*pause.noticePlate, "line"), "", kBodyText, kGoldBright);
    pause.noticePlate->SetActive(false);
    dim.SetActive(false);
    return pause;
}

GuidePanel BuildGuidePanel(Object& canvas) {
    GuidePanel guide;
    Object& panel = Panel(canvas, "GuidePanel", {0.5f, 0.5f}, {1600, 960}, {}, Color::Hex(0x121110, 0.9f));
    guide.panel = &panel;
    guide.touchArea = &panel.AddComponent<UITouchAreaController>();
    Write(Box(panel, "title", {0.5f, 0.5f}, {800, 90}, {0, -410}), "操作说明", kTitleSize, kGoldBright);
    guide.slotKeys = GuideTable(panel, "keyboard", "键盘", -390.0f, kKeyboardRows, BindingDevice::Keyboard,
                                kSlotKeysAction);
    GuideTable(panel, "gamepad", "手柄", 390.0f, kGamepadRows, BindingDevice::Gamepad);
    Write(Box(panel, "hint", {0.5f, 0.5f}, {900, 44}, {-250, 415}), "手机上轻触任意处返回", kSmallText,
          kCreamDim, platform::TextAnchor::MiddleLeft);
    guide.back = &LabelButton(panel, "back", "返回", {0.5f, 0.5f}, {520, 410}, {300, 80});
    panel.AddComponent<platform::DefaultSelection>().firstSelected = guide.back;
    guide.cancel = &panel.AddComponent<PanelCancel>();
    panel.SetActive(false);
    return guide;
}

PrepareToFight& BuildCountdown(Object& canvas) {
    Object& root = Fill(canvas, "Countdown");
    PrepareToFight& countdown = root.AddComponent<PrepareToFight>();
    Object& backdrop = Fill(root, "backGround");
    countdown.backGround = &Paint(backdrop, Color{0.14f, 0.14f, 0.14f, 0.5f});
    countdown.backGround->SetEnabled(false);
    countdown.three = &PictureImage(root, "three", 520, {0, -40}, InkPicture::Three);
    countdown.two = &PictureImage(root, "two", 520, {0, -40}, InkPicture::Two);
    countdown.one = &PictureImage(root, "one", 520, {0, -40}, InkPicture::One);
    countdown.fight = &PictureImage(root, "fight", 640, {0, -40}, InkPicture::Fight);
    return countdown;
}

BattleWinFont& BuildVictoryCharacters(Object& canvas, const std::string& bossName) {
    Object& root = Fill(canvas, "VictoryCharacters");
    BattleWinFont& win = root.AddComponent<BattleWinFont>();
    win.de = &PictureImage(root, "de", 460, {-230, -110}, InkPicture::De);
    win.sheng = &PictureImage(root, "sheng", 460, {230, -110}, InkPicture::Sheng);
    Object& name = Box(root, "bossName", {0.5f, 0.5f}, {900, 90}, {0, 180});
    Paint(Box(name, "plate", {0.5f, 0.5f}, {520, 84}), kPanel);
    Write(Fill(name, "text"), bossName, 64.0f, kCream);
    win.bossName = &name;
    Object& info = Box(root, "information", {0.5f, 0.5f}, {900, 60}, {0, 262});
    Write(info, "已被击败", kButtonText, kGoldBright);
    win.information = &info;
    name.SetActive(false);
    info.SetActive(false);
    return win;
}

BattleLoseEffect& BuildDefeatEffect(Object& canvas) {
    Object& root = Fill(canvas, "DefeatEffect");
    BattleLoseEffect& lose = root.AddComponent<BattleLoseEffect>();
    lose.fadePanel =
        &Paint(Fill(root, "fadePanel"), Color{0, 0, 0, 0}, platform::ImageShape::Rectangle, true);
    lose.fadePanel->SetEnabled(false);
    lose.gameOverImage = &PictureImage(root, "gameOverImage", 440, {0, -250}, InkPicture::Bai);
    return lose;
}

ResultPanel BuildResultPanel(Object& canvas) {
    ResultPanel result;
    Object& panel = Panel(canvas, "ResultPanel", {0.5f, 0.5f}, {820, 960}, {}, Color::Hex(0x121110, 0.9f));
    result.panel = &panel;
    Write(Box(panel, "title", {0.5f, 0.0f}, {760, 90}, {0, 70}), "战斗统计", kTitleSize, kGoldBright);
    Paint(Box(panel, "rule", {0.5f, 0.0f}, {700, 2}, {0, 122}), kGold);
    float y = 165.0f;
    constexpr float kStep = 58.0f;
    result.currentBossDifficulty = &StatRow(panel, "currentBossDifficulty", "难度", y);
    result.currentBossDifficulty->text.clear();
    result.ballCount = &StatRow(panel, "ballCount", "消耗技能球", y += kStep);
    result.cumulativeHarm = &StatRow(panel, "cumulativeHarm", "累计伤害", y += kStep);
    result.maximumDamagePerShot = &StatRow(panel, "maximumDamagePerShot", "单次最高伤害", y += kStep);
    result.cumulativeInjury = &StatRow(panel, "cumulativeInjury", "累计承伤", y += kStep);
    result.medicineCount = &StatRow(panel, "medicineCount", "服药次数", y += kStep);
    result.drinkCount = &StatRow(panel, "drinkCount", "饮酒次数", y += kStep);
    result.perfectDodgeCount = &StatRow(panel, "perfectDodgeCount", "完美闪避", y += kStep);
    result.parryCount = &StatRow(panel, "parryCount", "格挡次数", y += kStep);
    result.fourBallCount = &StatRow(panel, "fourBallCount", "四球重击", y += kStep);
    Paint(Box(panel, "rule2", {0.5f, 0.0f}, {700, 2}, {0, y + 45}), kGold);
    result.time = &StatRow(panel, "time", "用时", y += kStep + 30);
    result.time->text.clear();
    result.time->fontSize = 46.0f;
    result.time->color = kGoldBright;
    Object& badge = Box(panel, "newRecord", {0.5f, 0.0f}, {220, 64}, {0, y + 78});
    Paint(badge, kVermilion);
    GoldEdge(badge, 4.0f, 2.0f, kGoldBright);
    Write(Fill(badge, "text"), "新纪录", kBodyText, kCream);
    badge.SetActive(false);
    result.newRecord = &badge;
    result.record = &panel.AddComponent<Record>();
    result.record->currentBossDifficulty = result.currentBossDifficulty;
    result.record->timeSpeed = result.time;
    panel.SetActive(false);
    return result;
}

EndPanel BuildWinPanel(Object& canvas, const std::string& bossName) {
    return EndPanelWith(canvas, "WinPanel", "得胜", kGoldBright, "击败 " + bossName, 0.0f);
}

EndPanel BuildLosePanel(Object& canvas, const std::string& bossName) {
    return EndPanelWith(canvas, "LosePanel", "败北", kVermilion, "败于 " + bossName + " 之手", 270.0f);
}

}  // namespace content
