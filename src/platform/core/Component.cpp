/*
 * Passes a component's requests on to its object, its world and the world's routine scheduler. The
 * object pointer starts null, so these calls need a component that is already attached.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/World.h"

namespace platform {

Transform& Component::transform() const {
    return object_->transform;
}

World& Component::world() const {
    return object_->world();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation or after destruction only the flag changes; the world is not told.
    if (IsDestroyed() || !created_) return;
    if (enabled) {
        world().Activate(*this);
    } else {
        world().Deactivate(*this, false);
    }
}

bool Component::IsActiveAndEnabled() const {
    // Goes by the delivered OnEnable, not by the flag, which SetEnabled changes before it calls
    // the world.
    return life_->alive && enableDelivered_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the object's state, not enabled_: a disabled component on an active object can still
    // start a routine.
    if (IsDestroyed() || !object_->activeInHierarchy()) {
        Log::Warning("routine not started: \"{}\" is inactive or destroyed", object_->name);
        return {};
    }
    return world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    world().routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    world().routines().StopAllOf(this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    return world().routines().IsRunning(handle);
}

}  // namespace platform
