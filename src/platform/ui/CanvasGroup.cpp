#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

namespace {
// Every group in existence. Buttons ask about their groups every frame; most of their ancestors have
// none, and this list says so without looking through each ancestor's components.
std::vector<const CanvasGroup*>& AllGroups() {
    static std::vector<const CanvasGroup*> groups;
    return groups;
}

bool HasGroup(const Object& object) {
    for (const CanvasGroup* g : AllGroups()) {
        if (&g->object() == &object) return true;
    }
    return false;
}

// Visits the enabled groups from `object` upwards until one ignores its parents; stops early when
// `visit` answers false.
template <class F>
void ForEachGroup(const Object& object, F&& visit) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        if (!HasGroup(*o)) continue;
        for (const auto& c : o->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || group->IsDestroyed() || !group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

CanvasGroup::CanvasGroup() {
    AllGroups().push_back(this);
}

CanvasGroup::~CanvasGroup() {
    std::erase(AllGroups(), this);
}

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
