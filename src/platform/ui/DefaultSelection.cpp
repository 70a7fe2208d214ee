/*
 * Hands the event system's selection over when the component is enabled and takes it back when it
 * is disabled. previous_ carries the earlier selection from one call to the other, and Contains
 * tells whether a selection lies in this object's subtree.
 */
#include "platform/ui/DefaultSelection.h"

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace platform {

bool DefaultSelection::Contains(const Object* candidate) const {
    for (const Object* o = candidate; o != nullptr; o = o->parent()) {
        if (o == &object()) return true;
    }
    return false;
}

void DefaultSelection::OnEnable() {
    EventSystem* events = EventSystem::current();
    if (events == nullptr) return;
    Object* before = events->currentSelectedGameObject();
    // A selection already inside this subtree is not remembered, so disabling clears the focus
    // instead of returning it to a control within.
    previous_ = Contains(before) ? nullptr : before;
    if (Selectable* first = firstSelected.Get()) events->SetSelectedGameObject(&first->object());
}

void DefaultSelection::OnDisable() {
    EventSystem* events = EventSystem::current();
    Object* before = previous_.Get();
    previous_ = nullptr;
    if (events == nullptr) return;
    Object* now = events->currentSelectedGameObject();
    if (now != nullptr && !Contains(now)) return;  // the focus has moved on elsewhere
    events->SetSelectedGameObject(before != nullptr && before->activeInHierarchy() ? before : nullptr);
}

}  // namespace platform
