#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

namespace {
// Visits the enabled groups from `object` upwards until one ignores its parents; stops early when
// `visit` answers false.
template <class F>
void ForEachGroup(const Object& object, F&& visit) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || group->IsDestroyed() || !group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

}  // namespace platform
