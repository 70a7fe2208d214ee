#include "content/GameIcon.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace content {
namespace {

using platform::Color;
using platform::Vec2;
using platform::VectorIcon;

// The game's palette: the skill balls' gold rim, the title card's paper and sun, the fighters' ink
// and the player's staff.
constexpr Color kRim = Color::Hex(0xC9A54A);
constexpr Color kPaper = Color::Hex(0xEEE8DA);
constexpr Color kSun = Color::Hex(0xB8402E);
constexpr Color kFarRidge = Color::Hex(0xB9B2A4);
constexpr Color kGround = Color::Hex(0x3A3632);
constexpr Color kInk = Color::Hex(0x151515);
constexpr Color kStaff = Color::Hex(0xE3B341);
constexpr Color kStaffEnd = Color::Hex(0xF7DC84);
constexpr Color kRimLight = Color::Hex(0xF2C75C);

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDiscRadius = 0.43f;
constexpr float kRimWidth = 0.040f;
constexpr float kGroundLine = 0.77f;

// The part of the paper disc below a horizontal line: an arc and its chord, a convex shape.
std::vector<Vec2> SegmentBelow(float lineY, int steps) {
    const float h = lineY - kCentre.y;
    const float half = std::sqrt(kDiscRadius * kDiscRadius - h * h);
    const float from = std::atan2(h, half), to = platform::kPi - from;
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(kCentre + Vec2{std::cos(a), std::sin(a)} * kDiscRadius);
    }
    return points;
}

// The fighter is drawn a little larger than sketched, about the point between its feet, so that it
// still reads at 16 and 32 px.
constexpr Vec2 kStance{0.49f, kGroundLine};
constexpr float kFighterScale = 1.12f;

Vec2 Place(float x, float y, Vec2 shift) {
    return kStance + (Vec2{x, y} - kStance) * kFighterScale + shift;
}

// The fighter's body, head to foot, in one colour (ink for the figure, gold for its rim light).
void Fighter(VectorIcon& icon, Vec2 shift, Color c) {
    const auto at = [shift](float x, float y) { return Place(x, y, shift); };
    // The sash, streaming back in the wind from the waist and thinning to its tail.
    icon.AddPolygon({at(0.430f, 0.495f), at(0.415f, 0.548f), at(0.310f, 0.565f), at(0.300f, 0.525f)}, c);
    icon.AddPolygon({at(0.300f, 0.525f), at(0.310f, 0.565f), at(0.215f, 0.592f), at(0.210f, 0.560f)}, c);
    icon.AddPolygon({at(0.210f, 0.560f), at(0.215f, 0.592f), at(0.140f, 0.600f)}, c);
    // Legs in a wide stride: the back leg to the left, the front knee bent towards the sun.
    icon.AddPolygon(
        {at(0.420f, 0.590f), at(0.470f, 0.600f), at(0.365f, kGroundLine), at(0.305f, kGroundLine)}, c);
    icon.AddPolygon({at(0.470f, 0.585f), at(0.520f, 0.590f), at(0.600f, 0.675f), at(0.560f, 0.700f)}, c);
    icon.AddPolygon(
        {at(0.560f, 0.680f), at(0.605f, 0.672f), at(0.640f, kGroundLine), at(0.595f, kGroundLine)}, c);
    icon.AddPolygon(
        {at(0.595f, 0.748f), at(0.640f, 0.745f), at(0.680f, kGroundLine), at(0.595f, kGroundLine)}, c);
    icon.AddPolygon(
        {at(0.300f, 0.752f), at(0.355f, 0.752f), at(0.365f, kGroundLine), at(0.280f, kGroundLine)}, c);
    // The robe's skirt and the body, leaning into the stride.
    icon.AddPolygon({at(0.425f, 0.515f), at(0.515f, 0.515f), at(0.555f, 0.615f), at(0.395f, 0.620f)}, c);
    icon.AddPolygon({at(0.425f, 0.395f), at(0.535f, 0.385f), at(0.522f, 0.530f), at(0.420f, 0.530f)}, c);
    // Head and topknot.
    icon.AddCircle(at(0.490f, 0.335f), 0.046f * kFighterScale, c);
    icon.AddCircle(at(0.460f, 0.290f), 0.021f * kFighterScale, c);
}

// The staff, raised from low behind the fighter to high over the sun, ends brighter.
constexpr Vec2 kStaffFrom{0.13f, 0.66f};
constexpr Vec2 kStaffTo{0.90f, 0.13f};
constexpr float kStaffWidth = 0.050f;

Vec2 AlongStaff(float t) {
    return kStaffFrom + (kStaffTo - kStaffFrom) * t;
}

void Arms(VectorIcon& icon, Vec2 shift, Color c) {
    const Vec2 backHand = AlongStaff(0.34f) + shift, frontHand = AlongStaff(0.62f) + shift;
    icon.AddBar(Place(0.445f, 0.410f, shift), backHand, 0.046f, c);
    icon.AddBar(Place(0.515f, 0.405f, shift), frontHand, 0.046f, c);
    icon.AddCircle(backHand, 0.029f, c);
    icon.AddCircle(frontHand, 0.029f, c);
}

std::shared_ptr<const VectorIcon> BuildIcon() {
    auto icon = std::make_shared<VectorIcon>();
    icon->AddCircle(kCentre, kDiscRadius + kRimWidth, kRim);
    icon->AddCircle(kCentre, kDiscRadius, kPaper);
    icon->AddCircle({0.655f, 0.385f}, 0.150f, kSun);
    // A far ridge on the horizon, pale in the mist.
    icon->AddPolygon({{0.100f, kGroundLine}, {0.230f, 0.665f}, {0.330f, 0.700f}, {0.420f, kGroundLine}},
                     kFarRidge);
    icon->AddPolygon({{0.560f, kGroundLine}, {0.740f, 0.640f}, {0.900f, kGroundLine}}, kFarRidge);
    icon->AddPolygon(SegmentBelow(kGroundLine, 32), kGround);

    // A thin rim of the sun's light on the fighter's right, then the ink over it.
    const Vec2 rimShift{0.010f, -0.004f};
    Fighter(*icon, rimShift, kRimLight);
    Fighter(*icon, {}, kInk);
    icon->AddBar(kStaffFrom, kStaffTo, kStaffWidth, kStaff);
    icon->AddBar(kStaffFrom, AlongStaff(0.07f), kStaffWidth, kStaffEnd);
    icon->AddBar(AlongStaff(0.93f), kStaffTo, kStaffWidth, kStaffEnd);
    Arms(*icon, rimShift, kRimLight);
    Arms(*icon, {}, kInk);
    return icon;
}

}  // namespace

std::shared_ptr<const VectorIcon> GameIcon() {
    static const std::shared_ptr<const VectorIcon> icon = BuildIcon();
    return icon;
}

bool RenderGameIcons(const std::filesystem::path& dir, std::string_view appId, std::string& error) {
    namespace fs = std::filesystem;
    const VectorIcon& icon = *GameIcon();
    std::error_code ec;
    for (int size : kIconSizes) {
        const fs::path folder = dir / "hicolor" / fmt::format("{0}x{0}", size) / "apps";
        fs::create_directories(folder, ec);
        if (ec) {
            error = fmt::format("cannot make {}: {}", folder.string(), ec.message());
            return false;
        }
        const std::vector<platform::Rgba8> pixels = platform::RasterizeIcon(icon, size, error);
        if (pixels.empty()) return false;
        if (!platform::SaveIconPng(pixels, size, (folder / fmt::format("{}.png", appId)).string(), error))
            return false;
    }
    const fs::path scalable = dir / "hicolor" / "scalable" / "apps";
    fs::create_directories(scalable, ec);
    if (ec) {
        error = fmt::format("cannot make {}: {}", scalable.string(), ec.message());
        return false;
    }
    const fs::path svg = scalable / fmt::format("{}.svg", appId);
    std::ofstream out(svg, std::ios::binary | std::ios::trunc);
    out << platform::IconSvg(icon);
    out.close();
    if (!out) {
        error = "cannot write " + svg.string();
        return false;
    }
    return true;
}

}  // namespace content
