/*
 * Paints a full-frame backdrop from vertex-coloured triangles, then lays text over it. Draw works
 * back to front under one sorting order, so the sequence of calls decides what covers what: paper,
 * sun, three ridges, a low haze, title, seal, version line. Positions and sizes are fractions of
 * the frame, mostly of its height, so the picture is rebuilt for whatever size the context
 * reports. SetVersion prepares the version string ahead of time and Draw only reads it.
 */
#include "content/TitleSplash.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/render/TextCache.h"

namespace content {

using namespace platform;

namespace {

constexpr Color kPaperTop = Color::Hex(0xEEE8DA);
constexpr Color kPaperBottom = Color::Hex(0xD8CFBC);
constexpr Color kInk = Color::Hex(0x151515);
constexpr Color kVermilion = Color::Hex(0xB8402E);
constexpr int kRidgeColumns = 64;
constexpr int kSunSegments = 40;

// Corners run clockwise from the top left; both triangles share the tl-br diagonal, and colour
// blends from the top edge to the bottom one. It opens no batch, so the caller must have called
// Begin on the list.
void Quad(DrawList& list, Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl, Color top, Color bottom) {
    list.AddTriangle({tl, top, {}}, {tr, top, {}}, {br, bottom, {}});
    list.AddTriangle({tl, top, {}}, {br, bottom, {}}, {bl, bottom, {}});
}

// A ridge line: long swells with a few sharper peaks, the same every frame.
float RidgeHeight(float u, float phase) {
    // The swell stays within 0.18 to 0.92 and the peaks add at most 0.18, so a ridge never dips
    // below its base but can rise to 1.1 times the height passed in.
    const float swell =
        0.55f + 0.25f * std::sin(u * 5.1f + phase) + 0.12f * std::sin(u * 11.3f + phase * 2.3f);
    // Cubing narrows the peaks: a sine of 0.5 adds only about 0.02, a full 1 adds 0.18.
    const float peaks = 0.18f * std::pow(std::fabs(std::sin(u * 7.7f + phase * 0.7f)), 3.0f);
    return swell + peaks;
}

}  // namespace

void TitleSplash::SetVersion(std::string version) {
    version_ = std::move(version);
    // An empty version leaves the line empty, which Draw takes as a sign to skip it.
    versionLine_ = version_.empty() ? std::string() : fmt::format("版本 {0} · Version {0}", version_);
}

void TitleSplash::DrawRidge(DrawContext& ctx, const DrawPass& pass, float baseY, float height, float phase,
                            Color ink) const {
    const float w = ctx.frameSize.x;
    const float mistDepth = height * 1.2f;
    const Color top = pass.Shade(ink);
    // Same ink at zero alpha, so the fade changes opacity and not hue.
    const Color mist = pass.Shade(ink.WithAlpha(0.0f));
    for (int i = 0; i < kRidgeColumns; ++i) {
        // One column's u1 equals the next one's u0, so neighbours meet without gaps and the last
        // ends exactly at the right edge.
        const float u0 = static_cast<float>(i) / kRidgeColumns,
                    u1 = static_cast<float>(i + 1) / kRidgeColumns;
        const Vec2 a{u0 * w, baseY - RidgeHeight(u0, phase) * height};
        const Vec2 b{u1 * w, baseY - RidgeHeight(u1, phase) * height};
        // Solid ink down to the base, then washing out into the mist below it.
        Quad(ctx.list, a, b, {b.x, baseY}, {a.x, baseY}, top, top);
        Quad(ctx.list, {a.x, baseY}, {b.x, baseY}, {b.x, baseY + mistDepth}, {a.x, baseY + mistDepth}, top,
             mist);
    }
}

void TitleSplash::Draw(DrawContext& ctx, const DrawPass& pass) {
    const float w = ctx.frameSize.x, h = ctx.frameSize.y;
    if (w <= 0.0f || h <= 0.0f) return;
    DrawList& list = ctx.list;

    list.Begin(sortingOrder, DrawSpace::Screen, BlendMode::Alpha);
    Quad(list, {0, 0}, {w, 0}, {w, h}, {0, h}, pass.Shade(kPaperTop), pass.Shade(kPaperBottom));

    // The sun, pale behind the far ridge.
    const Vec2 sun{w * 0.80f, h * 0.47f};
    const float sunR = h * 0.08f;
    const Color sunColour = pass.Shade(kVermilion.WithAlpha(0.55f));
    for (int i = 0; i < kSunSegments; ++i) {
        // Each slice spans 9 degrees; slices only touch, so the translucent red does not double
        // up.
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSunSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSunSegments;
        list.AddTriangle({sun, sunColour, {}}, {sun + Vec2{std::cos(a0), std::sin(a0)} * sunR, sunColour, {}},
                         {sun + Vec2{std::cos(a1), std::sin(a1)} * sunR, sunColour, {}});
    }

    // Far to near: paler and higher to darker and lower, each softened by the mist in front.
    DrawRidge(ctx, pass, h * 0.62f, h * 0.20f, 0.4f, Color::Hex(0x8F8B83, 0.55f));
    DrawRidge(ctx, pass, h * 0.76f, h * 0.18f, 2.1f, Color::Hex(0x5E5B55, 0.75f));
    DrawRidge(ctx, pass, h * 0.94f, h * 0.16f, 4.2f, Color::Hex(0x262523, 0.95f));
    Quad(list, {0, h * 0.90f}, {w, h * 0.90f}, {w, h}, {0, h}, pass.Shade(kPaperBottom.WithAlpha(0.0f)),
         pass.Shade(kPaperBottom.WithAlpha(0.6f)));

    // Without a text cache the landscape still stands, but the seal is left out too.
    if (ctx.text == nullptr) return;
    // A frame 1080 high gives 140; the floor of 12 matters only below about 93.
    const int titleSize = std::max(12, static_cast<int>(h * 0.13f));
    const TextImage& title = ctx.text->Get(kTitle, titleSize);
    const Vec2 titleAt{(w - static_cast<float>(title.width)) * 0.5f, h * 0.22f};
    AppendScreenText(list, title, titleAt, 1.0f, pass.Shade(kInk), sortingOrder);

    // The seal beside the title.
    const float seal = static_cast<float>(titleSize) * 0.55f;
    // Only the title is centred in the frame; the seal hangs off its right end, level with its
    // middle.
    const Vec2 sealAt{titleAt.x + static_cast<float>(title.width) + seal * 0.35f,
                      titleAt.y + static_cast<float>(title.height) * 0.5f - seal * 0.5f};
    list.Begin(sortingOrder, DrawSpace::Screen, BlendMode::Alpha);
    const Color red = pass.Shade(kVermilion);
    Quad(list, sealAt, {sealAt.x + seal, sealAt.y}, {sealAt.x + seal, sealAt.y + seal},
         {sealAt.x, sealAt.y + seal}, red, red);
    const TextImage& mark = ctx.text->Get("天", static_cast<int>(seal * 0.8f));
    AppendScreenText(list, mark,
                     {sealAt.x + (seal - static_cast<float>(mark.width)) * 0.5f,
                      sealAt.y + (seal - static_cast<float>(mark.height)) * 0.5f},
                     1.0f, pass.Shade(kPaperTop), sortingOrder);

    if (!versionLine_.empty()) {
        const TextImage& line = ctx.text->Get(versionLine_, std::max(10, static_cast<int>(h * 0.035f)));
        AppendScreenText(list, line,
                         {(w - static_cast<float>(line.width)) * 0.5f,
                          titleAt.y + static_cast<float>(title.height) + h * 0.03f},
                         1.0f, pass.Shade(kInk.WithAlpha(0.8f)), sortingOrder);
    }
}

}  // namespace content
