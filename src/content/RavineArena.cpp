// The Tiger Vanguard's arena: a rain-dark ravine with shallow water, in teal and slate. Far ridges
// under a low cloud sky, the gorge's cliffs closing in on both sides (their faces stand at the
// walls, so the places his teleport takes him, 140 and -138, are just inside them), a thin fall of
// water in the distance, rain, and a floor of shallow water that laps over the fighters' feet.

#include <cmath>

#include "content/Arena.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

namespace content {
namespace {

using platform::Color;
using platform::ShapeRenderer;
using platform::Vec2;

constexpr float kCliffFace = kArenaHalfWidth + 4.0f;  // where the walls stand

// A jagged rock face rising from the floor: slices whose inner edge wanders, seeded by `phase`.
void AddCliff(ShapeRenderer& shape, float innerX, float side, float top, float phase, Color rock, Color rim) {
    constexpr int kBands = 14;
    const float band = top / kBands;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = band * static_cast<float>(i), y1 = y0 + band;
        const auto edge = [&](float y) {
            return innerX + side * (3.0f * std::sin(y / 9.0f + phase) +
                                    2.0f * std::sin(y / 3.7f + phase * 1.9f) + y * 0.08f);
        };
        const float outer = innerX + side * 90.0f;
        const Vec2 slice[4] = {{edge(y0), y0}, {outer, y0}, {outer, y1}, {edge(y1), y1}};
        shape.AddPolygon(slice, rock);
        // A wet rim of light along the face.
        const Vec2 lip[4] = {
            {edge(y0), y0}, {edge(y0) + side * 1.2f, y0}, {edge(y1) + side * 1.2f, y1}, {edge(y1), y1}};
        shape.AddPolygon(lip, rim);
    }
}

void Ravine(const ArenaPalette& p) {
    // The gorge in the middle distance: steep walls left and right, a thread of falling water.
    auto& gorge = *ArenaLayer("gorge", 0.45f, -80).GetComponent<ShapeRenderer>();
    AddArenaRidge(gorge, 0, 26, 48, 2.4f, p.ridgeMid, 360);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 5; ++i) {
            const float fi = static_cast<float>(i);
            const float x = side * (118.0f + fi * 26.0f);
            const float h = 70.0f + std::fmod(fi * 23.0f, 34.0f);
            const Vec2 spire[4] = {
                {x - 16, 0}, {x + 16, 0}, {x + side * 6.0f + 5, h}, {x + side * 6.0f - 7, h + 6}};
            gorge.AddPolygon(spire, p.ridgeMid);
        }
    }
    gorge.AddRect({-36, 6, 3.2f, 64}, p.mist.WithAlpha(0.45f));
    gorge.AddRect({-35.2f, 6, 1.2f, 64}, p.sun.WithAlpha(0.35f));
    gorge.AddGradientRect({-60, 2, 50, 10}, p.mist.WithAlpha(0.4f), p.mist.WithAlpha(0.0f));

    // The cliffs of the arena itself, fixed to the world at the walls.
    auto& cliffs = *ArenaLayer("cliffs", 0.0f, -60).GetComponent<ShapeRenderer>();
    AddCliff(cliffs, -kCliffFace, -1.0f, 170.0f, 0.7f, p.ridgeNear, p.sun.WithAlpha(0.25f));
    AddCliff(cliffs, kCliffFace, 1.0f, 170.0f, 2.9f, p.ridgeNear, p.sun.WithAlpha(0.25f));

    // Shallow water over the floor: a sheet with pale ripples, and in front of the fighters a thin
    // lip of it that laps over their feet.
    auto& water = *ArenaLayer("water", 0.0f, -49).GetComponent<ShapeRenderer>();
    water.AddGradientRect({-kCliffFace - 20, -3, (kCliffFace + 20) * 2, 3.2f}, p.groundInk.WithAlpha(0.0f),
                          p.mist.WithAlpha(0.55f));
    for (int i = 0; i < 26; ++i) {
        const float fi = static_cast<float>(i);
        water.AddRect({-kCliffFace + fi * 13.0f + std::fmod(fi * 5.3f, 7.0f),
                       -0.6f - std::fmod(fi, 3.0f) * 0.7f, 5.0f + std::fmod(fi * 3.1f, 6.0f), 0.35f},
                      p.sun.WithAlpha(0.35f));
    }
    auto& lip = *ArenaLayer("waterLip", 0.0f, 20).GetComponent<ShapeRenderer>();
    lip.AddGradientRect({-kCliffFace - 20, -1.0f, (kCliffFace + 20) * 2, 2.4f}, p.mist.WithAlpha(0.5f),
                        p.mist.WithAlpha(0.0f));

    // Rain over the whole view, on its own seed so that it never moves the game's random numbers.
    platform::Object& rainObject = platform::World::Current().CreateObject("rain");
    rainObject.transform.localPosition = {0, 150};
    auto& rain = rainObject.AddComponent<platform::ParticleSystem>();
    platform::ParticleSettings& s = rain.settings;
    s.looping = true;
    s.playOnEnable = true;
    s.rateOverTime = 110.0f;
    s.maxParticles = 160;
    s.lifetimeMin = 0.9f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 120.0f;
    s.speedMax = 150.0f;
    s.directionDegrees = -100.0f;
    s.spreadDegrees = 4.0f;
    s.emitRadius = 230.0f;
    s.gravity = {0.0f, 0.0f};
    s.startSize = 0.7f;
    s.endSize = 0.5f;
    s.startColor = p.sun.WithAlpha(0.55f);
    s.endColor = p.mist.WithAlpha(0.2f);
    s.soft = false;
    s.seed = 0x7a1e'5eed'0003ull;
    rain.SetSeed(s.seed);
    rain.sortingOrder = -40;
}

}  // namespace

ArenaPalette RainDarkRavine() {
    ArenaPalette palette{Color::Hex(0x1B2A30),        Color::Hex(0x4C6B70), Color::Hex(0x9FC4C0, 0.35f),
                         Color::Hex(0x3A5358),        Color::Hex(0x26383E), Color::Hex(0x162226),
                         Color::Hex(0xA8C8C4, 0.18f), Color::Hex(0x1E2C30), Color::Hex(0x0C1416)};
    palette.scenery = &Ravine;
    return palette;
}

}  // namespace content
