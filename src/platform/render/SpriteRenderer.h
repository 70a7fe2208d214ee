#pragma once
// A textured quad: a sprite (a rectangle of a texture, its size in world units and its pivot),
// multiplied by the renderer's colour. Textures come from SDL surfaces, image files or pixel
// buffers filled by code.

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // Pixels of the texture used, origin top-left; an empty rect means the whole texture.
    Rect region{};
    float pixelsPerUnit = 1.0f;
    // 0..1 inside the region, (0, 0) bottom-left; the object's position sits here.
    Vec2 pivot{0.5f, 0.5f};

    // The whole texture shown `worldWidth` units wide.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float worldWidth,
                                          Vec2 pivot = {0.5f, 0.5f});
    Rect PixelRegion() const;
    Vec2 WorldSize() const;
};

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
};

}  // namespace platform
