#include "content/BallArt.h"

#include <array>
#include <cmath>
#include <span>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "queue/SkillIndex.h"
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

// The dark disc and its rim, common to every ball.
void Base(Object& ball) {
    ball.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {kBallSize, kBallSize});
    Layer(ball, "rim", {kBallSize, kBallSize}, {}, kRim, ImageShape::Circle);
    Layer(ball, "disc", {kBallSize - 8, kBallSize - 8}, {}, kDisc, ImageShape::Circle);
}

void Polygon(Image& image, std::initializer_list<Vec2> points) {
    image.shape = ImageShape::Polygon;
    image.SetPolygon(std::span<const Vec2>(points.begin(), points.size()));
}

void BuildSlash(Object& ball) {
    Base(ball);
    // A crescent: a red moon with a disc-coloured moon laid over its right side.
    Layer(ball, "moon", {72, 72}, {-6, 0}, kSlashRed, ImageShape::Circle);
    Layer(ball, "bite", {62, 62}, {12, -6}, kDisc.WithAlpha(1.0f), ImageShape::Circle);
}

void BuildStand(Object& ball) {
    Base(ball);
    Layer(ball, "bar", {26, 78}, {}, kStandBlue, ImageShape::RoundedRectangle).cornerRadius = 8.0f;
    Layer(ball, "foot", {50, 10}, {0, 34}, kStandBlue, ImageShape::RoundedRectangle).cornerRadius = 4.0f;
}

void BuildJab(Object& ball) {
    Base(ball);
    Image& lozenge = Layer(ball, "lozenge", {84, 48}, {}, kJabGreen, ImageShape::Polygon);
    Polygon(lozenge, {{0.0f, 0.5f}, {0.62f, 0.0f}, {1.0f, 0.5f}, {0.62f, 1.0f}});
}

void BuildDing(Object& ball) {
    Base(ball);
    Layer(ball, "talisman", {80, 80}, {}, kDingGold, ImageShape::Circle);
    Object& glyph = ball.CreateChild("glyph");
    glyph.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {72, 80});
    platform::Text& text = glyph.AddComponent<platform::Text>();
    text.text = Tr(TextId::SpellImmobilizeIcon);
    text.shrinkToFit = true;
    text.fontSize = 56.0f;
    text.color = Color::Hex(0x3A1D0E);
    text.raycastTarget = false;
}

void BuildSolidStone(Object& ball) {
    Base(ball);
    Image& hex = Layer(ball, "hexagon", {80, 80}, {}, kStoneGrey, ImageShape::Polygon);
    constexpr float r = 0.5f;
    std::array<Vec2, 6> corners;
    for (int i = 0; i < 6; ++i) {
        const float a = platform::kPi / 3.0f * static_cast<float>(i);
        corners[static_cast<std::size_t>(i)] = {0.5f + r * std::cos(a), 0.5f + r * std::sin(a)};
    }
    hex.SetPolygon(corners);
    Layer(ball, "crack", {8, 44}, {4, 0}, Color::Hex(0x5E5E58), ImageShape::Rectangle);
}

}  // namespace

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
