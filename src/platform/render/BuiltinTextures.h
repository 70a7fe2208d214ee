#pragma once
// Textures the platform makes for itself, created on first use and shared for the whole run.

#include <memory>

#include "platform/render/Texture.h"

namespace platform {

struct BuiltinTextures {
    // White with alpha falling smoothly from 1 at the centre to 0 at the rim: lights and soft particles.
    static const std::shared_ptr<Texture>& RadialGlow();
};

}  // namespace platform
