/*
 * Show stores only place, facing and a zero age; OnFrame advances the age, and Draw derives the
 * whole shape from that age, so no other state carries over between frames. The shapes grow along
 * EaseOut while their alpha falls. Once the age reaches kSeconds nothing is drawn until Show
 * resets it.
 */
#include "presentation/ImpactMark.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace {

using platform::Color;
using platform::Vec2;

// Fast at first and slow towards the end: t = 0.5 already gives 0.75.
float EaseOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

Vec2 Polar(float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {radius * std::cos(a), radius * std::sin(a)};
}

constexpr int kRingSegments = 28;
constexpr float kRingStart = 2.5f, kRingEnd = 10.0f;  // world units
constexpr float kRingWidthStart = 1.6f, kRingWidthEnd = 0.4f;

// The shards of a broken guard: angle (degrees) and reach (share of the longest).
struct Shard {
    float degrees, reach;
};
constexpr Shard kShards[] = {{8, 1.0f},    {47, 0.7f},  {83, 0.9f},  {126, 0.65f}, {160, 1.0f},
                             {201, 0.75f}, {238, 0.9f}, {281, 0.6f}, {322, 0.85f}};
constexpr float kShardStart = 3.0f, kShardEnd = 13.0f;
constexpr float kShardHalfWidth = 1.3f;
constexpr Color kShardCore = Color::Hex(0xFFD27A);

// The dodge's lines: height, length share and lag behind the fighter.
struct Streak {
    float y, length, lag;
};
constexpr Streak kStreaks[] = {
    {9.0f, 0.7f, 2.0f}, {4.0f, 1.0f, 0.0f}, {-1.0f, 0.85f, 1.0f}, {-6.0f, 0.6f, 3.0f}};
constexpr float kStreakStart = 5.0f, kStreakEnd = 18.0f;
constexpr float kStreakHalfHeight = 0.55f;

}  // namespace

Color ImpactMark::ColorOf(Kind kind) {
    switch (kind) {
        case Kind::Parry:
            return Color::Hex(0xBFE6FF);
        case Kind::GuardBreak:
            return Color::Hex(0xFF4A1C);
        // Leaves the switch for the return below it, which also gives every path a value.
        case Kind::PerfectDodge:
            break;
    }
    return Color::Hex(0x4FE3A6);
}

void ImpactMark::Show(Vec2 position, int facing) {
    at_ = position;
    // Zero counts as facing right (1), so the streaks always have a direction to run in.
    facing_ = facing < 0 ? -1 : 1;
    age_ = 0.0f;
}

void ImpactMark::OnFrame() {
    if (age_ < kSeconds) age_ += platform::Time::unscaledDeltaTime;
}

void ImpactMark::Draw(platform::DrawContext& ctx, const platform::DrawPass& pass) {
    if (age_ >= kSeconds) return;
    // The return above keeps t below 1, so the shapes never grow past their end sizes.
    const float t = age_ / kSeconds;
    Color color = pass.Shade(ColorOf(kind));
    // The squared term keeps the mark strong early on: at t = 0.5 it still has 0.75 of its alpha,
    // and most of the loss falls in the second half.
    color.a *= 1.0f - t * t;
    ctx.list.Begin(sortingOrder, platform::DrawSpace::World, pass.Blend(platform::BlendMode::Alpha));
    switch (kind) {
        case Kind::Parry:
            DrawRing(ctx.list, color, t);
            break;
        case Kind::GuardBreak:
            DrawBurst(ctx.list, color, t);
            break;
        case Kind::PerfectDodge:
            DrawStreaks(ctx.list, color, t);
            break;
    }
}

void ImpactMark::DrawRing(platform::DrawList& list, Color color, float t) const {
    const float radius = kRingStart + (kRingEnd - kRingStart) * EaseOut(t);
    // The band thins evenly while the radius eases out: at t = 0.5 the radius is 2.5 + 7.5 * 0.75
    // = 8.125 and the width 1.0, so the quads reach 0.5 to either side.
    const float half = 0.5f * (kRingWidthStart + (kRingWidthEnd - kRingWidthStart) * t);
    for (int i = 0; i < kRingSegments; ++i) {
        const float a0 = 360.0f * static_cast<float>(i) / kRingSegments;
        // Each quad ends at the angle where the next begins, and the last ends at 360 degrees,
        // which closes the ring without a gap.
        const float a1 = 360.0f * static_cast<float>(i + 1) / kRingSegments;
        list.AddQuad(at_ + Polar(radius - half, a0), at_ + Polar(radius + half, a0),
                     at_ + Polar(radius + half, a1), at_ + Polar(radius - half, a1), color);
    }
}

void ImpactMark::DrawBurst(platform::DrawList& list, Color color, float t) const {
    const float reach = kShardStart + (kShardEnd - kShardStart) * EaseOut(t);
    for (const Shard& s : kShards) {
        // At right angles to the shard's direction, so base plus and minus side make a foot 2.6
        // units wide with the tip straight ahead of it.
        const Vec2 side = Polar(kShardHalfWidth, s.degrees + 90.0f);
        const Vec2 base = at_ + Polar(1.5f, s.degrees);
        list.AddTriangle({base + side, color, {}}, {base - side, color, {}},
                         {at_ + Polar(reach * s.reach, s.degrees), color, {}});
    }
    // The hot core shrinks as the shards fly.
    Color core = kShardCore;
    // Takes the faded alpha, so that the core vanishes together with the shards.
    core.a = color.a;
    const float coreRadius = 3.0f * (1.0f - t);
    Vec2 hexagon[6];
    for (int i = 0; i < 6; ++i)
        hexagon[i] = at_ + Polar(coreRadius, 60.0f * static_cast<float>(i));
    list.AddConvex(hexagon, 6, core);
}

void ImpactMark::DrawStreaks(platform::DrawList& list, Color color, float t) const {
    const float length = kStreakStart + (kStreakEnd - kStreakStart) * EaseOut(t);
    const float back = -static_cast<float>(facing_);
    for (const Streak& s : kStreaks) {
        // Besides growing, each streak drifts back by up to 4 units. For the first one, facing 1
        // at t = 0.5: x0 = -(2 + 2) = -4, length = 14.75, and x1 = -4 - 14.75 * 0.7 = -14.325.
        const float x0 = back * (s.lag + 4.0f * t);
        const float x1 = x0 + back * length * s.length;
        const Vec2 head{at_.x + x0, at_.y + s.y};
        const Vec2 tail{at_.x + x1, at_.y + s.y};
        // Thick at the fighter, a point at the far end.
        list.AddTriangle({head + Vec2{0.0f, kStreakHalfHeight}, color, {}},
                         {head - Vec2{0.0f, kStreakHalfHeight}, color, {}}, {tail, color, {}});
    }
}
