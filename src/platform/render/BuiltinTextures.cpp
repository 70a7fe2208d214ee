/*
 * Paints the glow texture on the first call and hands the same one out on every later call; pixels
 * outside the inscribed circle stay fully transparent.
 */
#include "platform/render/BuiltinTextures.h"

#include <cmath>

namespace platform {

const std::shared_ptr<Texture>& BuiltinTextures::RadialGlow() {
    static const std::shared_ptr<Texture> texture = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Texture>(kSize, kSize);
        const float half = static_cast<float>(kSize) * 0.5f;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples at the pixel's centre so that the glow is symmetric: x = 31 and x = 32
                // give a dx of -1/64 and +1/64.
                const float dx = (static_cast<float>(x) + 0.5f - half) / half;
                const float dy = (static_cast<float>(y) + 0.5f - half) / half;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Quadratic fall-off: a hot core and a soft edge that reaches zero inside the quad.
                const float k = r >= 1.0f ? 0.0f : (1.0f - r) * (1.0f - r);
                t->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, k));
            }
        }
        t->MarkDirty();
        return t;
    }();
    return texture;
}

}  // namespace platform
