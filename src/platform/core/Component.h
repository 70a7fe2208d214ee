#pragma once
// The base of every behaviour attached to an object. The callbacks, in lifecycle order:
//
//   OnCreate       once, when the component first sits on an object that is active in the hierarchy
//                  (for objects built by a scene or a prefab: after the whole build is wired)
//   OnEnable       each time it becomes enabled on an active object (right after OnCreate the first time)
//   OnFirstFrame   once, on the first frame it is enabled and active, before its first OnFrame
//   OnPhysicsStep  every physics tick (from the frame after OnFirstFrame)
//   OnFrame        every frame
//   OnLateFrame    every frame, after animation and tweens
//   OnDisable      when disabled, deactivated or destroyed (if it was enabled)
//   OnDestroy      once, at the end of the frame in which it or its object was destroyed
//   OnTriggerEnter / OnTriggerStay   trigger overlaps reported by the physics world
//
// Only overridden tick callbacks cost anything: the base versions take the component off their tick
// list the first time they run.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Object;
class Transform;
class World;
class Collider;

namespace tick {
constexpr std::uint32_t kFrame = 1u << 0;
constexpr std::uint32_t kPhysics = 1u << 1;
constexpr std::uint32_t kLate = 1u << 2;
}  // namespace tick

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    PLATFORM_POOLED_NEW

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, created and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !life_->alive; }
    const LifeToken& Life() const { return life_; }

    // Lookups on this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

    // Timed routines owned by this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

  protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() { ticks_ &= ~tick::kFrame; }
    virtual void OnPhysicsStep() { ticks_ &= ~tick::kPhysics; }
    virtual void OnLateFrame() { ticks_ &= ~tick::kLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

  private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    LifeToken life_ = MakeLifeToken();
    std::uint64_t serial_ = 0;  // attach order, given by the World
    std::uint32_t ticks_ = tick::kFrame | tick::kPhysics | tick::kLate;
    bool enabled_ = true;
    bool created_ = false;
    bool enableDelivered_ = false;  // OnEnable called and OnDisable not yet
    bool firstFrameDone_ = false;
    bool destroyCalled_ = false;
    bool awaitingBuild_ = false;  // added inside a build scope that has not closed yet
};

}  // namespace platform

// The lookups above are defined with Object; every user of a component gets them.
#include "platform/core/Object.h"
