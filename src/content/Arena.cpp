/*
 * Builds an arena from a palette: painted parallax layers first, then the ground, the walls and
 * the trigger boxes. Layer makes the painted objects and Solid the colliders, both in the current
 * World. What covers what is set by the sorting orders, from -100 for the sky to -50 for the
 * ground, so a new layer needs a number that fits between its neighbours. The palette's scenery
 * hook draws through the same helpers, which ArenaLayer and AddArenaRidge open to other arenas.
 */
#include "content/Arena.h"

#include "content/PhysicsLayers.h"

#include <cmath>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"
#include "presentation/Parallax.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Rect;
using platform::ShapeRenderer;
using platform::Vec2;

// 164, where the walls' inner faces stand, four units beyond each end of the fighters' floor.
constexpr float kWallX = kArenaHalfWidth + 4.0f;

// A ridge line across the view: a band of convex slices under a smooth, seeded profile.
void AddRidge(ShapeRenderer& shape, float baseY, float height, float wave, float phase, Color color,
              float halfWidth) {
    constexpr int kSlices = 48;
    const float step = 2.0f * halfWidth / kSlices;
    // The bracket stays between 0.1 and 1, so for a positive height the crest never dips below
    // baseY. With baseY 4 and height 30 it runs between 7 and 34.
    auto top = [&](float x) {
        return baseY + height * (0.55f + 0.25f * std::sin(x / wave + phase) +
                                 0.2f * std::sin(x / (wave * 0.37f) + phase * 2.3f));
    };
    for (int i = 0; i < kSlices; ++i) {
        const float x0 = -halfWidth + step * static_cast<float>(i), x1 = x0 + step;
        // Each slice reaches 60 below baseY, which for the ridges built here puts the lower edge
        // beneath the ground strip's bottom at -40.
        const Vec2 slice[4] = {{x0, baseY - 60.0f}, {x1, baseY - 60.0f}, {x1, top(x1)}, {x0, top(x0)}};
        shape.AddPolygon(slice, color);
    }
}

// Callers fetch the ShapeRenderer from the result and dereference it unchecked, so it has to be
// added here.
Object& Layer(const char* name, float depth, int sortingOrder) {
    Object& o = platform::World::Current().CreateObject(name);
    o.AddComponent<Parallax>().depth = depth;
    o.AddComponent<ShapeRenderer>().sortingOrder = sortingOrder;
    return o;
}

// Takes a centre and full extents, and puts the object on the ground layer; callers that want
// another layer change it afterwards.
Object& Solid(const char* name, Vec2 center, Vec2 size, bool trigger = false) {
    Object& o = platform::World::Current().CreateObject(name);
    o.layer = kGroundLayer;
    o.transform.localPosition = center;
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

// The burnt temple in the middle distance: pillars, a broken roof, a gate, embers rising.
void BurntTemple(const ArenaPalette& p) {
    Object& temple = Layer("temple", 0.45f, -80);
    auto& t = *temple.GetComponent<ShapeRenderer>();
    AddRidge(t, 4, 30, 55, 1.7f, p.ridgeMid, 360);
    // The pillars rise from y 10 to 48, two units past the roof's underside at 46, so no gap shows
    // between them.
    for (float x : {-92.0f, -70.0f, -48.0f, 52.0f, 74.0f})
        t.AddRect({x, 10, 5, 38}, p.ridgeNear);
    const Vec2 roof[4] = {{-104, 46}, {-36, 46}, {-48, 58}, {-92, 58}};
    t.AddPolygon(roof, p.ridgeNear);
    const Vec2 roofTip[3] = {{-112, 44}, {-98, 50}, {-104, 46}};
    t.AddPolygon(roofTip, p.ridgeNear);
    const Vec2 brokenRoof[4] = {{40, 46}, {90, 46}, {82, 53}, {46, 50}};
    t.AddPolygon(brokenRoof, p.ridgeNear);
    // Embers rising from the ruin.
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the embers the same way on every build. For i = 5, x is -25, y is
        // 52 + 6.5 = 58.5 and the radius is 0.6 + 2 * 0.3 = 1.2.
        const float fi = static_cast<float>(i);
        t.AddCircle({-100.0f + fi * 15.0f, 52.0f + std::fmod(fi * 7.3f, 30.0f)},
                    0.6f + std::fmod(fi, 3.0f) * 0.3f, p.sun.WithAlpha(0.7f), 8);
    }
}

}  // namespace

Object& ArenaLayer(const char* name, float depth, int sortingOrder) {
    return Layer(name, depth, sortingOrder);
}

void AddArenaRidge(ShapeRenderer& shape, float baseY, float height, float wave, float phase, Color color,
                   float halfWidth) {
    AddRidge(shape, baseY, height, wave, phase, color, halfWidth);
}

ArenaPalette BurntTempleAtDusk() {
    // The nine colours are matched to ArenaPalette's fields by position, so reordering those
    // fields would swap colours without an error.
    ArenaPalette palette{Color::Hex(0x3B1420),        Color::Hex(0xE0753A), Color::Hex(0xF4B062),
                         Color::Hex(0x6B2A2C),        Color::Hex(0x4A1C22), Color::Hex(0x2A1216),
                         Color::Hex(0xF2A070, 0.18f), Color::Hex(0x231416), Color::Hex(0x120A0B)};
    palette.scenery = &BurntTemple;
    return palette;
}

void BuildArena(const ArenaPalette& p) {
    // Sky and sun travel almost with the camera; the ridges lag less the nearer they are.
    auto& sky = *Layer("sky", 0.95f, -100).GetComponent<ShapeRenderer>();
    sky.AddGradientRect({-400, -40, 800, 260}, p.skyHorizon, p.skyTop);
    auto& sun = *Layer("sun", 0.9f, -95).GetComponent<ShapeRenderer>();
    // The wide, faint disc goes in before the solid one, leaving a halo 7 units broad around the
    // sun.
    sun.AddCircle({48, 46}, 22, p.sun.WithAlpha(0.35f), 40);
    sun.AddCircle({48, 46}, 15, p.sun, 40);

    AddRidge(*Layer("ridgeFar", 0.7f, -90).GetComponent<ShapeRenderer>(), 18, 46, 70, 0.3f, p.ridgeFar, 420);
    auto& mistFar = *Layer("mistFar", 0.6f, -85).GetComponent<ShapeRenderer>();
    mistFar.AddGradientRect({-420, 8, 840, 26}, p.mist, p.mist.WithAlpha(0.0f));

    if (p.scenery != nullptr) p.scenery(p);

    AddRidge(*Layer("ridgeNear", 0.2f, -70).GetComponent<ShapeRenderer>(), -2, 14, 40, 4.1f, p.ridgeNear,
             320);
    auto& mistNear = *Layer("mistNear", 0.1f, -65).GetComponent<ShapeRenderer>();
    mistNear.AddGradientRect({-320, -2, 640, 12}, p.mist.WithAlpha(0.3f), p.mist.WithAlpha(0.0f));

    // The ground strip, fixed to the world, with a few strokes of ink.
    Object& ground = Solid("ground", {0, -20}, {kArenaHalfWidth * 2 + 120, 40});
    // Drawn in the ground object's own space: its centre is at y = -20, so local 20 is the floor
    // at world y = 0.
    auto& g = ground.AddComponent<ShapeRenderer>();
    g.sortingOrder = -50;
    g.AddGradientRect({-(kArenaHalfWidth + 60), -20, (kArenaHalfWidth + 60) * 2, 40}, p.groundInk, p.ground);
    for (int i = 0; i < 18; ++i) {
        // Strokes start at x -200 and step by 21. For i = 5, x is -95, y is 18.5 - 5 = 13.5 and
        // the width is 9 + 3 = 12.
        const float x = -kArenaHalfWidth - 40 + static_cast<float>(i) * 21.0f;
        g.AddRect(
            {x, 18.5f - static_cast<float>(i % 3) * 2.5f, 9.0f + static_cast<float>(i % 4) * 3.0f, 0.6f},
            p.groundInk.WithAlpha(0.8f));
    }
    g.AddRect({-(kArenaHalfWidth + 60), 19.4f, (kArenaHalfWidth + 60) * 2, 0.6f}, p.mist.WithAlpha(0.5f));

    // Centred at 169 and 10 wide, each wall covers 164 to 174 on its side.
    Solid("wallLeft", {-kWallX - 5, 80}, {10, 200});
    Solid("wallRight", {kWallX + 5, 80}, {10, 200});
    // The camera stays inside this box.
    Object& bounds = Solid("cameraBounds", {0, 55}, {kWallX * 2 + 24, 150}, true);
    bounds.tag = "Bounce";
    // Replaces the ground layer that Solid assigned, keeping this trigger apart from the floor and
    // walls.
    bounds.layer = kArenaBoundsLayer;
    // Beyond the walls: a fighter that gets there has left the arena.
    for (float side : {-1.0f, 1.0f}) {
        // Centred at 224 and 100 wide, each area covers 174 to 274, starting exactly at the wall's
        // outer face. Moving or thickening the walls means moving these too.
        Object& out = Solid("outside", {side * (kWallX + 60), 60}, {100, 300}, true);
        out.tag = "Outside";
        out.layer = kArenaBoundsLayer;
    }
}

}  // namespace content
