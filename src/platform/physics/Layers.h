#pragma once
// Physics layers: every object sits on one of 16 layers (Object::layer). One symmetric matrix says
// which layers collide and trigger with which; queries take a mask of the layers they look at.

#include <array>
#include <cstdint>

namespace platform {

using LayerMask = std::uint32_t;

constexpr int kLayerCount = 16;
constexpr LayerMask kAllLayers = (1u << kLayerCount) - 1u;
// Objects that queries should not see by default (probes, decorations) go on this layer.
constexpr int kIgnoreRaycastLayer = 2;

constexpr bool IsValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}
constexpr LayerMask LayerBit(int layer) {
    return IsValidLayer(layer) ? (1u << layer) : 0u;
}
// What a query looks at unless told otherwise: every layer but the ignore-raycast one.
constexpr LayerMask kDefaultLayers = kAllLayers & ~LayerBit(kIgnoreRaycastLayer);

// Which layers make contacts with which. Starts with every pair colliding.
class LayerCollisionMatrix {
  public:
    constexpr LayerCollisionMatrix() { rows_.fill(static_cast<std::uint16_t>(kAllLayers)); }

    // Out-of-range layers are ignored (callers report them).
    constexpr void Set(int a, int b, bool collide) {
        if (!IsValidLayer(a) || !IsValidLayer(b)) return;
        if (collide) {
            rows_[a] |= static_cast<std::uint16_t>(LayerBit(b));
            rows_[b] |= static_cast<std::uint16_t>(LayerBit(a));
        } else {
            rows_[a] &= static_cast<std::uint16_t>(~LayerBit(b));
            rows_[b] &= static_cast<std::uint16_t>(~LayerBit(a));
        }
    }
    constexpr bool Collides(int a, int b) const {
        return IsValidLayer(a) && IsValidLayer(b) && (rows_[a] & LayerBit(b)) != 0;
    }
    // The layers that `layer` collides with, as a mask.
    constexpr std::uint16_t MaskFor(int layer) const { return IsValidLayer(layer) ? rows_[layer] : 0; }

  private:
    std::array<std::uint16_t, kLayerCount> rows_{};
};

}  // namespace platform
