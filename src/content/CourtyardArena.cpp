// The temple courtyard where the fighter spars: grey-green hills in morning mist behind a low
// temple wall, pale flagstones underfoot.

#include "content/Arena.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"

namespace content {
namespace {

using platform::Color;

// The courtyard's wall with its tiled coping and two gate pillars, in the middle distance.
void CourtyardWall(const ArenaPalette& p) {
    // Far off, the temple's hall roofs above the mist.
    auto& hall = *ArenaLayer("templeHall", 0.55f, -80).GetComponent<platform::ShapeRenderer>();
    const Color roof = Color::Lerp(p.ridgeMid, p.mist, 0.25f);
    for (const float x : {-90.0f, 25.0f, 140.0f}) {
        hall.AddRect({x - 16.0f, 22.0f, 32.0f, 13.0f}, Color::Lerp(roof, p.skyHorizon, 0.35f));
        const platform::Vec2 eaves[4] = {
            {x - 25.0f, 35.0f}, {x + 25.0f, 35.0f}, {x + 13.0f, 42.0f}, {x - 13.0f, 42.0f}};
        hall.AddPolygon(eaves, roof);
    }
    // Nearer, the courtyard's wall with its tiled coping and two gate pillars.
    auto& wall = *ArenaLayer("courtyardWall", 0.25f, -60).GetComponent<platform::ShapeRenderer>();
    const Color plaster = Color::Lerp(p.ridgeNear, p.skyHorizon, 0.55f);
    wall.AddRect({-260.0f, 0.0f, 520.0f, 19.0f}, plaster);
    wall.AddRect({-262.0f, 18.0f, 524.0f, 2.6f}, p.groundInk);
    for (const float x : {-58.0f, 58.0f}) {
        wall.AddRect({x - 4.5f, 0.0f, 9.0f, 31.0f}, Color::Lerp(plaster, p.groundInk, 0.45f));
        wall.AddRect({x - 6.5f, 30.0f, 13.0f, 2.6f}, p.groundInk);
    }
}

}  // namespace

ArenaPalette TempleCourtyardInMorningMist() {
    ArenaPalette p;
    p.skyTop = Color::Hex(0x9FB3AE);
    p.skyHorizon = Color::Hex(0xE4E2D2);
    p.sun = Color::Hex(0xF6EFD6);
    p.ridgeFar = Color::Hex(0xA9B5AC);
    p.ridgeMid = Color::Hex(0x7F9186);
    p.ridgeNear = Color::Hex(0x56665E);
    p.mist = Color::Hex(0xDCE0D4, 0.55f);
    p.ground = Color::Hex(0x8E8A7C);
    p.groundInk = Color::Hex(0x3C3B35);
    p.scenery = &CourtyardWall;
    return p;
}

}  // namespace content
