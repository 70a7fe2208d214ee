#pragma once
// A picture of the parts one bone of a figure carries, painted once into a texture: the sprite of a
// weapon that the figure otherwise draws as shapes. The sprite's pivot is the bone's joint and its
// +x runs along the bone, so a sprite renderer given the bone's world pose draws it where the
// figure does.

#include <memory>
#include <string_view>

#include "platform/render/SpriteRenderer.h"

namespace platform {

class FigureDef;

// nullptr when the figure has no such bone or the bone carries no part. `pixelsPerUnit` is
// clamped to 1..64.
std::shared_ptr<Sprite> MakeBoneSprite(const FigureDef& figure, std::string_view boneName,
                                       float pixelsPerUnit);

}  // namespace platform
