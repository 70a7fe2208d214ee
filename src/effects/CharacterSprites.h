#pragma once
// The renderers that draw a character's body below an object: its figures and sprites. Lights,
// particles, shapes and texts below it are not the character's own look and are left out.

#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Object;
class Renderer;
}  // namespace platform

namespace effects {

// Appends them to `out`, in hierarchy order.
void CollectCharacterSprites(const platform::Object& root, bool includeInactive,
                             std::vector<platform::Ref<platform::Renderer>>& out);

}  // namespace effects
