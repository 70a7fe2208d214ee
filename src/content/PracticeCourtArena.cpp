// The practice court: a quiet walled courtyard at first light, in soft jade and warm stone. A
// temple roof and old pines stand beyond the wall; straw targets and a weapon rack stand along it.
// Nothing moves but a little drifting blossom, so that the eye stays on the blows being practised.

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

void Pine(ShapeRenderer& shape, float x, float height, Color trunk, Color needles) {
    shape.AddRect({x - 1.2f, 0, 2.4f, height}, trunk);
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        const float y = height * (0.55f + 0.18f * fi);
        const float w = 16.0f - fi * 4.0f;
        const Vec2 crown[4] = {{x - w, y}, {x + w, y}, {x + w * 0.6f, y + 5}, {x - w * 0.7f, y + 5}};
        shape.AddPolygon(crown, needles);
    }
}

void Court(const ArenaPalette& p) {
    // Beyond the wall: a temple roof and pines.
    auto& beyond = *ArenaLayer("beyond", 0.45f, -82).GetComponent<ShapeRenderer>();
    const Vec2 roof[4] = {{-70, 40}, {10, 40}, {0, 50}, {-60, 50}};
    beyond.AddPolygon(roof, p.ridgeMid);
    const Vec2 eave[3] = {{-80, 38}, {-66, 42}, {-70, 40}};
    beyond.AddPolygon(eave, p.ridgeMid);
    beyond.AddRect({-62, 20, 64, 20}, p.ridgeMid.WithAlpha(0.8f));
    for (float x : {-120.0f, 40.0f, 95.0f, 150.0f})
        Pine(beyond, x, 42.0f + std::fmod(x * 0.37f + 200.0f, 12.0f), p.ridgeNear, p.ridgeMid);

    // The court's wall, near and plain, with a tiled top.
    auto& wall = *ArenaLayer("courtWall", 0.15f, -62).GetComponent<ShapeRenderer>();
    wall.AddRect({-260, 0, 520, 16}, p.ridgeNear);
    wall.AddRect({-262, 16, 524, 2.5f}, p.groundInk);
    // Straw targets and a weapon rack along the wall.
    for (float x : {-100.0f, -76.0f, 88.0f}) {
        wall.AddRect({x - 0.6f, 0, 1.2f, 24}, p.groundInk);
        wall.AddCapsule({x, 14}, {x, 22}, 3.2f, p.sun.WithAlpha(0.75f));
    }
    wall.AddRect({120, 0, 1.4f, 20}, p.groundInk);
    wall.AddRect({136, 0, 1.4f, 20}, p.groundInk);
    for (int i = 0; i < 4; ++i)
        wall.AddRect({118.0f + static_cast<float>(i) * 5.0f, 2, 0.8f, 22}, p.sun.WithAlpha(0.6f));

    // A little blossom drifting down, on its own seed so that it never moves the game's random
    // numbers.
    platform::Object& petalsObject = platform::World::Current().CreateObject("petals");
    petalsObject.transform.localPosition = {0, 110};
    auto& petals = petalsObject.AddComponent<platform::ParticleSystem>();
    platform::ParticleSettings& s = petals.settings;
    s.looping = true;
    s.playOnEnable = true;
    s.rateOverTime = 2.5f;
    s.maxParticles = 30;
    s.lifetimeMin = 7.0f;
    s.lifetimeMax = 9.0f;
    s.speedMin = 8.0f;
    s.speedMax = 14.0f;
    s.directionDegrees = -75.0f;
    s.spreadDegrees = 20.0f;
    s.emitRadius = 200.0f;
    s.gravity = {0.0f, 0.0f};
    s.startSize = 1.1f;
    s.endSize = 0.9f;
    s.startColor = Color::Hex(0xF3C9C4, 0.8f);
    s.endColor = Color::Hex(0xF3C9C4, 0.0f);
    s.seed = 0xc0a7'5eed'0005ull;
    petals.SetSeed(s.seed);
    petals.sortingOrder = -40;
}

}  // namespace

ArenaPalette QuietPracticeCourt() {
    ArenaPalette palette{Color::Hex(0x8FA39A),       Color::Hex(0xE8DFC8), Color::Hex(0xFFF4DA),
                         Color::Hex(0xA9B3A4),       Color::Hex(0x7D8A7E), Color::Hex(0x5B5A50),
                         Color::Hex(0xF4EEDC, 0.3f), Color::Hex(0x5A5247), Color::Hex(0x2E2A24)};
    palette.scenery = &Court;
    return palette;
}

}  // namespace content
