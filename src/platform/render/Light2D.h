#pragma once
// A 2D light: an additive radial glow around the object, `radius` world units to where it fades
// out, `intensity` times its colour at the centre. Intensity 0 draws nothing; values above 1 stack,
// so a dim colour makes a light meant for high intensities (a glow that climbs to 10).

#include "platform/render/Renderer.h"

namespace platform {

class Light2D : public Renderer {
  public:
    Color lightColor = Color::White();
    float radius = 10.0f;
    float intensity = 1.0f;

    Light2D() { sortingOrder = 100; }

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
    bool TakesEffects() const override { return false; }
};

}  // namespace platform
