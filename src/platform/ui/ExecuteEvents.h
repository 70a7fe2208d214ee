#pragma once
// Delivering one event to the handlers of an object: every enabled component on the object that
// implements the handler interface is called, in component order. Handlers may add or destroy
// components and objects while they run.

#include "platform/core/Object.h"

namespace platform::events {

// Calls `call(handler)` on each handler of type H on `target`; answers whether any was called.
template <class H, class F>
bool Execute(Object* target, F&& call) {
    if (target == nullptr || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    bool handled = false;
    const LifeToken life = target->Life();
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size() && life->alive; ++i) {
        Component* c = components[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) {
            call(*h);
            handled = true;
        }
    }
    return handled;
}

// Whether `target` has an enabled handler of type H.
template <class H>
bool HasHandler(const Object& target) {
    if (target.IsDestroyed() || !target.activeInHierarchy()) return false;
    for (const auto& c : target.components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a handler of type H; nullptr if none.
template <class H>
Object* GetEventHandler(Object* target) {
    for (Object* o = target; o != nullptr; o = o->parent()) {
        if (HasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// Delivers to the nearest object at or above `target` that handles H; answers that object.
template <class H, class F>
Object* ExecuteHierarchy(Object* target, F&& call) {
    Object* handler = GetEventHandler<H>(target);
    if (handler != nullptr) Execute<H>(handler, std::forward<F>(call));
    return handler;
}

}  // namespace platform::events
