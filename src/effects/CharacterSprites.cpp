/*
 * Gathers the renderers below an object and keeps those that are figures or sprites, as references
 * appended to whatever the caller's list already holds.
 */
#include "effects/CharacterSprites.h"

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace effects {

void CollectCharacterSprites(const platform::Object& root, bool includeInactive,
                             std::vector<platform::Ref<platform::Renderer>>& out) {
    std::vector<platform::Renderer*> found;
    root.GetComponentsInChildren(found, includeInactive);
    for (platform::Renderer* r : found) {
        // The cast tests the actual type, so classes derived from these two pass as well.
        if (dynamic_cast<platform::FigureRenderer*>(r) != nullptr ||
            dynamic_cast<platform::SpriteRenderer*>(r) != nullptr)
            out.emplace_back(r);
    }
}

}  // namespace effects
