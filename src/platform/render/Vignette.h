#pragma once
// The full-screen vignette: the frame darkens (or takes `vignetteColor`) towards its edges.
//   intensity 0..1   0 shows nothing; 1 reaches well into the frame
//   smoothness 0..1  how soft the edge of the clear centre is
//   rounded          a circle whatever the frame's shape (else it follows the frame's aspect)
// It draws in screen space at kVignetteSortingOrder, after the world; screen-space UI should draw
// above it (sorting orders above kVignetteSortingOrder).

#include "platform/render/Renderer.h"

namespace platform {

inline constexpr int kVignetteSortingOrder = 20000;

class Vignette : public Renderer {
  public:
    float intensity = 0.0f;
    float smoothness = 0.2f;
    bool rounded = false;
    Color vignetteColor = Color::Black();
    Vec2 center{0.5f, 0.5f};  // 0..1 of the frame, (0, 0) top-left

    Vignette() { sortingOrder = kVignetteSortingOrder; }

    // Opacity of the overlay at a point of the frame given in 0..1 coordinates, for a frame of
    // width / height `aspect`.
    float Darkening(Vec2 uv, float aspect) const;

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
    bool TakesEffects() const override { return false; }
};

}  // namespace platform
