#include "content/BallArt.h"

#include <array>
#include <cmath>
#include <span>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "queue/SkillIndex.h"
#include "shell/Accessibility.h"
#include "shell/text/Texts.h"

namespace content {
namespace {

using platform::Color;
using platform::Image;
using platform::ImageShape;
using platform::Object;
using platform::RectTransform;
using platform::Vec2;

constexpr Color kDisc = Color::Hex(0x1B1B1F, 0.92f);
constexpr Color kRim = Color::Hex(0xC9A54A);
constexpr Color kSlashRed = Color::Hex(0xE0473A);
constexpr Color kStandBlue = Color::Hex(0x3E8FE0);
constexpr Color kJabGreen = Color::Hex(0x4CC46A);
constexpr Color kDingGold = Color::Hex(0xE8B93C);
constexpr Color kStoneGrey = Color::Hex(0x9A9A94);
constexpr Color kPatternInk = Color::Hex(0x141414);

// A UI image child centred on the ball: `size` in canvas units, `offset` from the centre (y down).
Image& Layer(Object& ball, const char* name, Vec2 size, Vec2 offset, Color color, ImageShape shape) {
    Object& o = ball.CreateChild(name);
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, size, offset);
    Image& image = o.AddComponent<Image>();
    image.color = color;
    image.shape = shape;
    image.raycastTarget = false;
    return image;
}

// A group over the whole ball holding one of its two looks.
Object& Look(Object& ball, const char* name) {
    Object& o = ball.CreateChild(name);
    o.AddComponent<RectTransform>().StretchToParent();
    return o;
}

// The dark disc and its rim, common to every ball, and the two looks over it; the BallLook on the
// ball shows the one the player chose. Returns the standard look's group.
Object& Base(Object& ball, void (*buildContrast)(Object&)) {
    ball.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {kBallSize, kBallSize});
    Layer(ball, "rim", {kBallSize, kBallSize}, {}, kRim, ImageShape::Circle);
    Layer(ball, "disc", {kBallSize - 8, kBallSize - 8}, {}, kDisc, ImageShape::Circle);
    Object& standard = Look(ball, "standard");
    Object& contrast = Look(ball, "highContrast");
    buildContrast(contrast);
    BallLook& look = ball.AddComponent<BallLook>();
    look.standard = &standard;
    look.highContrast = &contrast;
    look.Show(HighContrastBallsOn());
    return standard;
}

void Polygon(Image& image, std::initializer_list<Vec2> points) {
    image.shape = ImageShape::Polygon;
    image.SetPolygon(std::span<const Vec2>(points.begin(), points.size()));
}

// The jab's pointed lozenge, its point at the right.
void Lozenge(Object& look, Vec2 size, Color color) {
    Image& lozenge = Layer(look, "lozenge", size, {}, color, ImageShape::Polygon);
    Polygon(lozenge, {{0.0f, 0.5f}, {0.62f, 0.0f}, {1.0f, 0.5f}, {0.62f, 1.0f}});
}

// 定 on the talisman, `size` across.
void DingGlyph(Object& look, float size, float fontSize, Color color) {
    Object& glyph = look.CreateChild("glyph");
    glyph.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {size * 0.9f, size});
    platform::Text& text = glyph.AddComponent<platform::Text>();
    text.text = Tr(TextId::SpellImmobilizeIcon);
    text.shrinkToFit = true;
    text.fontSize = fontSize;
    text.color = color;
    text.raycastTarget = false;
}

// ---- The high-contrast look ----------------------------------------------------------------
// Larger shapes in a palette that stays apart under protanopia, deuteranopia and tritanopia, each
// with its own dark pattern inside: slash marks on the crescent, rungs on the bar, a point in the
// lozenge, a ring round 定, pits in the stone. A pattern laid across the whole ball shows only
// where it crosses the colour (the disc is as dark as the ink), which keeps it inside the shape.

void Stripe(Object& look, const char* name, Vec2 size, Vec2 offset) {
    Image& s = Layer(look, name, size, offset, kPatternInk, ImageShape::Polygon);
    Polygon(s, {{0.55f, 0.0f}, {1.0f, 0.0f}, {0.45f, 1.0f}, {0.0f, 1.0f}});
}

void ContrastSlash(Object& look) {
    Layer(look, "moon", {88, 88}, {-6, 0}, kContrastSlash, ImageShape::Circle);
    Layer(look, "bite", {70, 70}, {16, -8}, kDisc.WithAlpha(1.0f), ImageShape::Circle);
    Stripe(look, "mark0", {40, 34}, {-30, -8});
    Stripe(look, "mark1", {40, 34}, {-18, 24});
}

void ContrastStand(Object& look) {
    Layer(look, "bar", {40, 88}, {}, kContrastStand, ImageShape::RoundedRectangle).cornerRadius = 8.0f;
    for (int i = 0; i < 3; ++i) {
        static constexpr const char* kNames[] = {"rung0", "rung1", "rung2"};
        Layer(look, kNames[i], {40, 7}, {0, -22.0f + 22.0f * static_cast<float>(i)}, kPatternInk,
              ImageShape::Rectangle);
    }
}

void ContrastJab(Object& look) {
    Lozenge(look, {96, 60}, kContrastJab);
    Layer(look, "point", {20, 20}, {12, 0}, kPatternInk, ImageShape::Circle);
}

void ContrastDing(Object& look) {
    Layer(look, "talisman", {90, 90}, {}, kContrastDing, ImageShape::Circle);
    Layer(look, "ring", {74, 74}, {}, kPatternInk, ImageShape::Circle);
    Layer(look, "face", {64, 64}, {}, kContrastDing, ImageShape::Circle);
    DingGlyph(look, 64.0f, 46.0f, kPatternInk);
}

void HexagonPoints(std::array<Vec2, 6>& corners) {
    constexpr float r = 0.5f;
    for (int i = 0; i < 6; ++i) {
        const float a = platform::kPi / 3.0f * static_cast<float>(i);
        corners[static_cast<std::size_t>(i)] = {0.5f + r * std::cos(a), 0.5f + r * std::sin(a)};
    }
}

void ContrastSolidStone(Object& look) {
    Image& hex = Layer(look, "hexagon", {92, 92}, {}, kContrastStone, ImageShape::Polygon);
    std::array<Vec2, 6> corners;
    HexagonPoints(corners);
    hex.SetPolygon(corners);
    constexpr Vec2 kPits[] = {{-16, -14}, {16, -14}, {0, 16}};
    static constexpr const char* kNames[] = {"pit0", "pit1", "pit2"};
    for (std::size_t i = 0; i < std::size(kPits); ++i)
        Layer(look, kNames[i], {18, 18}, kPits[i], kPatternInk, ImageShape::Circle);
}

// ---- The standard look ------------------------------------------------------------------------

void BuildSlash(Object& root) {
    Object& ball = Base(root, ContrastSlash);
    // A crescent: a red moon with a disc-coloured moon laid over its right side.
    Layer(ball, "moon", {72, 72}, {-6, 0}, kSlashRed, ImageShape::Circle);
    Layer(ball, "bite", {62, 62}, {12, -6}, kDisc.WithAlpha(1.0f), ImageShape::Circle);
}

void BuildStand(Object& root) {
    Object& ball = Base(root, ContrastStand);
    Layer(ball, "bar", {26, 78}, {}, kStandBlue, ImageShape::RoundedRectangle).cornerRadius = 8.0f;
    Layer(ball, "foot", {50, 10}, {0, 34}, kStandBlue, ImageShape::RoundedRectangle).cornerRadius = 4.0f;
}

void BuildJab(Object& root) {
    Object& ball = Base(root, ContrastJab);
    Lozenge(ball, {84, 48}, kJabGreen);
}

void BuildDing(Object& root) {
    Object& ball = Base(root, ContrastDing);
    Layer(ball, "talisman", {80, 80}, {}, kDingGold, ImageShape::Circle);
    DingGlyph(ball, 80.0f, 56.0f, Color::Hex(0x3A1D0E));
}

void BuildSolidStone(Object& root) {
    Object& ball = Base(root, ContrastSolidStone);
    Image& hex = Layer(ball, "hexagon", {80, 80}, {}, kStoneGrey, ImageShape::Polygon);
    std::array<Vec2, 6> corners;
    HexagonPoints(corners);
    hex.SetPolygon(corners);
    Layer(ball, "crack", {8, 44}, {4, 0}, Color::Hex(0x5E5E58), ImageShape::Rectangle);
}

}  // namespace

void BallLook::Show(bool contrast) {
    shown_ = contrast;
    if (platform::Object* o = standard.Get()) o->SetActive(!contrast);
    if (platform::Object* o = highContrast.Get()) o->SetActive(contrast);
}

void BallLook::OnEnable() {
    Show(HighContrastBallsOn());
}

void BallLook::OnFrame() {
    // The setting may change while balls are on screen (the settings' own pictures): follow it.
    const bool contrast = HighContrastBallsOn();
    if (contrast != shown_) Show(contrast);
}

const std::array<Color, 5>& HighContrastBallPalette() {
    static constexpr std::array<Color, 5> palette = {kContrastSlash, kContrastStand, kContrastJab,
                                                     kContrastDing, kContrastStone};
    return palette;
}

Color BallDiscColor() {
    return kDisc.WithAlpha(1.0f);
}

Color BallPatternInk() {
    return kPatternInk;
}

const std::vector<BallTemplate>& BallTemplates() {
    static const std::vector<BallTemplate> templates = {
        {std::string(skill::kSlash), BuildSlash},
        {std::string(skill::kStand), BuildStand},
        {std::string(skill::kJab), BuildJab},
        {std::string(skill::kDing), BuildDing},
        {std::string(skill::kSolidStone), BuildSolidStone},
    };
    return templates;
}

const BallTemplate* BallTemplateFor(std::string_view tag) {
    for (const BallTemplate& t : BallTemplates()) {
        if (t.tag == tag) return &t;
    }
    return nullptr;
}

}  // namespace content
