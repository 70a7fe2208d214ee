/*
 * Finds the scope holding an object by walking from the object itself up through its parents,
 * passing over disabled scopes.
 */
#include "platform/ui/NavigationScope.h"

#include "platform/core/Object.h"

namespace platform {

const NavigationScope* NavigationScope::Of(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        const auto* scope = o->GetComponent<NavigationScope>();
        if (scope != nullptr && scope->enabled()) return scope;
    }
    return nullptr;
}

}  // namespace platform
