#pragma once
// A platform service that takes part in the frame: input, physics, animation, audio, rendering.
// The World calls each hook at its place in the frame (see World.h); a headless run simply has no
// renderer system.

namespace platform {

class System {
  public:
    virtual ~System() = default;
    // Step 1: read devices and deliver input callbacks.
    virtual void OnInput() {}
    // Step 2, inside each physics tick after components and routines: advance the simulation and
    // deliver its callbacks. `step` is the tick's length in scaled seconds.
    virtual void OnPhysicsStep(float /*step*/) {}
    // Step 5: advance animation by scaled frame time.
    virtual void OnAnimate(float /*deltaTime*/) {}
    // Step 7: draw the frame.
    virtual void OnRender() {}
    // After the frame's destructions were flushed.
    virtual void OnEndOfFrame() {}
};

}  // namespace platform
