#pragma once
// Text standing in the world (damage numbers, signs, the ding talisman's character): rasterised at
// `pixelSize` through the frame's text cache and shown `lineHeight` world units tall.

#include <string>

#include "platform/render/Renderer.h"

namespace platform {

class TextRenderer : public Renderer {
  public:
    std::string text;
    int pixelSize = 48;       // raster size; larger is sharper when the camera zooms in
    float lineHeight = 6.0f;  // world units per line
    // Which point of the text sits at the object's position: (0, 0) bottom-left, (0.5, 0.5) centre.
    Vec2 anchor{0.5f, 0.5f};

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
};

}  // namespace platform
