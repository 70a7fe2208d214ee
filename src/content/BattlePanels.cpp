#include "content/BattlePanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "content/HudStyle.h"
#include "content/PanelCancel.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DefaultSelection.h"
#include "platform/ui/Slider.h"
#include "queue/SliderTouchArea.h"
#include "queue/UITouchAreaController.h"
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

// ---- Ink pictures ------------------------------------------------------------------------------
// A character brushed in ink, painted into a texture once at build time: the glyph comes from the
// game's CJK font, its strokes get dry-brush streaks, an ink outline keeps it readable on any
// backdrop, and an optional rough paper-coloured splash sits behind it.

constexpr int kInkSize = 512;

float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Smooth value noise at a point, cells `cell` pixels wide.
float Noise(float x, float y, float cell, int seed) {
    const float fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
    const float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Dry brush: long horizontal streaks, thinner at random.
float Streak(int x, int y, int seed) {
    const float along = Noise(static_cast<float>(x), static_cast<float>(y) * 6.0f, 90.0f, seed);
    const float fine = Noise(static_cast<float>(x), static_cast<float>(y) * 9.0f, 14.0f, seed + 7);
    return std::clamp(0.72f + 0.28f * along + 0.12f * (fine - 0.5f), 0.0f, 1.0f);
}

// The glyph's coverage (0..1), centred in a kInkSize square.
std::vector<float> GlyphCoverage(const std::string& glyph, int pixelSize) {
    std::vector<float> cover(kInkSize * kInkSize, 0.0f);
    platform::TextCache cache(4);
    const platform::TextImage& image = cache.Get(glyph, pixelSize);
    const platform::Texture* texture = platform::TextureRegistry::Find(image.texture);
    if (texture == nullptr) return cover;
    const int ox = (kInkSize - texture->width()) / 2, oy = (kInkSize - texture->height()) / 2;
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= kInkSize || ty >= kInkSize) continue;
            cover[ty * kInkSize + tx] = texture->GetPixel(x, y).a;
        }
    }
    return cover;
}

// Grows a coverage map by `radius` pixels (a separable square maximum).
std::vector<float> Dilate(const std::vector<float>& in, int radius) {
    std::vector<float> row(in.size(), 0.0f), out(in.size(), 0.0f);
    for (int y = 0; y < kInkSize; ++y) {
        for (int x = 0; x < kInkSize; ++x) {
            float m = 0.0f;
            for (int k = std::max(0, x - radius); k <= std::min(kInkSize - 1, x + radius); ++k)
                m = std::max(m, in[y * kInkSize + k]);
            row[y * kInkSize + x] = m;
        }
    }
    for (int y = 0; y < kInkSize; ++y) {
        for (int x = 0; x < kInkSize; ++x) {
            float m = 0.0f;
            for (int k = std::max(0, y - radius); k <= std::min(kInkSize - 1, y + radius); ++k)
                m = std::max(m, row[k * kInkSize + x]);
            out[y * kInkSize + x] = m;
        }
    }
    return out;
}

struct InkStyle {
    Color ink;             // the strokes
    Color outline = kInk;  // the rim around them
    int outlineRadius = 7;
    bool splash = false;  // a paper-coloured splash behind
    Color splashColor = kCream;
    int seed = 1;
};

Color Over(Color top, Color under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return Color::Clear();
    const auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

std::shared_ptr<platform::Sprite> InkPicture(const std::string& glyph, int pixelSize, const InkStyle& style) {
    const std::vector<float> cover = GlyphCoverage(glyph, pixelSize);
    const std::vector<float> rim = Dilate(cover, style.outlineRadius);
    auto texture = std::make_shared<platform::Texture>(kInkSize, kInkSize);
    const float c = kInkSize * 0.5f;
    for (int y = 0; y < kInkSize; ++y) {
        for (int x = 0; x < kInkSize; ++x) {
            Color px = Color::Clear();
            if (style.splash) {
                // A rough disc: its radius wobbles with the angle, its edge breaks into bristles.
                const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
                const float angle = std::atan2(dy, dx);
                const float radius =
                    kInkSize * 0.44f *
                    (1.0f + 0.05f * std::sin(3 * angle + 1.3f) + 0.035f * std::sin(7 * angle + 0.4f) +
                     0.02f * std::sin(15 * angle + 2.0f));
                const float r = std::sqrt(dx * dx + dy * dy) / radius;
                float a = std::clamp((1.0f - r) * 18.0f, 0.0f, 1.0f);
                if (r > 0.82f)
                    a *= Noise(static_cast<float>(x) * 0.4f, static_cast<float>(y) * 0.4f, 6.0f, style.seed) >
                                 0.35f
                             ? 1.0f
                             : 0.25f;
                a *= 0.80f + 0.2f * Streak(x, y, style.seed + 3);
                Color s = style.splashColor;
                s.a *= a;
                px = s;
            }
            const float rimA = rim[y * kInkSize + x];
            if (rimA > 0.0f) {
                Color o = style.outline;
                o.a *= rimA;
                px = Over(o, px);
            }
            const float inkA = cover[y * kInkSize + x];
            if (inkA > 0.0f) {
                Color k = style.ink;
                k.a *= inkA * Streak(x, y, style.seed);
                px = Over(k, px);
            }
            texture->SetPixel(x, y, px);
        }
    }
    texture->MarkDirty();
    return platform::Sprite::Create(texture, static_cast<float>(kInkSize));
}

// A full picture image: the ink sprite stretched over a square, switched off until shown.
platform::Image& PictureImage(Object& parent, const std::string& name, float size, Vec2 offset,
                              std::shared_ptr<platform::Sprite> sprite) {
    Object& o = Box(parent, name, {0.5f, 0.5f}, {size, size}, offset);
    platform::Image& image = Paint(o, Color::White());
    image.sprite = std::move(sprite);
    image.SetEnabled(false);
    return image;
}

// ---- Guide tables ------------------------------------------------------------------------------

struct GuideRow {
    std::string_view action;
    const char* keys;
};

constexpr std::string_view kSlotKeysAction = "技能球";
constexpr const char* kTouchSlotKeys = "1 – 8";
constexpr const char* kKeyboardSlotKeys = "1 – 9、0";

constexpr GuideRow kKeyboardRows[] = {
    {"移动", "A / D 或 ← / →"},
    {"奔跑", "Shift"},
    {"跳跃", "W"},
    {"闪避", "空格"},
    {"垫步", "S"},
    {"普通攻击", "J"},
    {"棍花 / 格挡", "按住 H"},
    {kSlotKeysAction, kTouchSlotKeys},
    {"定身法 / 磐石法", "U / I"},
    {"饮酒", "R"},
    {"暂停", "P"},
};

constexpr GuideRow kGamepadRows[] = {
    {"移动", "左摇杆"},    {"奔跑", "右肩键 RB"},          {"跳跃", "南键 A"},
    {"闪避", "东键 B"},    {"普通攻击", "西键 X"},         {"垫步", "北键 Y"},
    {"饮酒", "左肩键 LB"}, {"定身法", "右扳机 RT + 西键"}, {"磐石法", "右扳机 RT + 北键"},
    {"暂停", "开始键"},
};

// Builds the table; returns the keys text of the row for `action` (nullptr when there is none).
template <std::size_t N>
platform::Text* GuideTable(Object& panel, const std::string& name, const std::string& title, float centreX,
                           const GuideRow (&rows)[N], std::string_view action = {}) {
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
        platform::Text& keys = Write(Box(panel, name + "Keys" + std::to_string(i), {0.5f, 0.5f},
                                         {360, kRowHeight}, {centreX + kWidth * 0.5f - 200, y}),
                                     rows[i].keys, kBodyText, kGoldBright, platform::TextAnchor::MiddleRight);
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

const char* GuideSlotKeys(bool keyboardLayout) {
    return keyboardLayout ? kKeyboardSlotKeys : kTouchSlotKeys;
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
    dim.SetActive(false);
    return pause;
}

GuidePanel BuildGuidePanel(Object& canvas) {
    GuidePanel guide;
    Object& panel = Panel(canvas, "GuidePanel", {0.5f, 0.5f}, {1600, 960}, {}, Color::Hex(0x121110, 0.9f));
    guide.panel = &panel;
    guide.touchArea = &panel.AddComponent<UITouchAreaController>();
    Write(Box(panel, "title", {0.5f, 0.5f}, {800, 90}, {0, -410}), "操作说明", kTitleSize, kGoldBright);
    guide.slotKeys = GuideTable(panel, "keyboard", "键盘", -390.0f, kKeyboardRows, kSlotKeysAction);
    GuideTable(panel, "gamepad", "手柄", 390.0f, kGamepadRows);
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
    InkStyle number{
        .ink = kInk, .outline = kCream, .outlineRadius = 3, .splash = true, .splashColor = kCream};
    number.seed = 3;
    countdown.three = &PictureImage(root, "three", 520, {0, -40}, InkPicture("3", 300, number));
    number.seed = 2;
    countdown.two = &PictureImage(root, "two", 520, {0, -40}, InkPicture("2", 300, number));
    number.seed = 1;
    countdown.one = &PictureImage(root, "one", 520, {0, -40}, InkPicture("1", 300, number));
    InkStyle banner{.ink = kVermilion,
                    .outline = kInk,
                    .outlineRadius = 6,
                    .splash = true,
                    .splashColor = kCream,
                    .seed = 9};
    countdown.fight = &PictureImage(root, "fight", 640, {0, -40}, InkPicture("战", 320, banner));
    return countdown;
}

BattleWinFont& BuildVictoryCharacters(Object& canvas, const std::string& bossName) {
    Object& root = Fill(canvas, "VictoryCharacters");
    BattleWinFont& win = root.AddComponent<BattleWinFont>();
    const InkStyle gold{.ink = kGoldBright, .outline = kInk, .outlineRadius = 9, .seed = 5};
    win.de = &PictureImage(root, "de", 460, {-230, -110}, InkPicture("得", 380, gold));
    InkStyle gold2 = gold;
    gold2.seed = 6;
    win.sheng = &PictureImage(root, "sheng", 460, {230, -110}, InkPicture("胜", 380, gold2));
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
    const InkStyle red{.ink = kVermilion, .outline = Color::Hex(0x2A0C08), .outlineRadius = 8, .seed = 11};
    lose.gameOverImage = &PictureImage(root, "gameOverImage", 440, {0, -250}, InkPicture("败", 420, red));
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
