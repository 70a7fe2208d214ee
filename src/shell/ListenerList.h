#pragma once
// The listener list of an event channel: callbacks bound to (instance, method) pairs, called in the
// order they were added.
//
//   channel.OnEventRaised.AddListener(this, &CameraControl::OnCameraShakeEvent);     // OnEnable
//   channel.OnEventRaised.RemoveListener(this, &CameraControl::OnCameraShakeEvent);  // OnDisable
//
// Removing takes out the most recently added entry equal to the pair; removing a pair that is not
// there does nothing. Listeners remove themselves when disabled, and as a second line of defence a
// call never reaches a component that is destroyed or not active and enabled: its entry is skipped
// (and an entry of a destroyed component is dropped).
//
// During an Invoke, callbacks may add and remove listeners, on this list too:
//   - an entry removed during the invocation is not called later in it;
//   - an entry added during the invocation is first called by the next Invoke (a nested Invoke
//     from inside a callback counts as a next one).
//
// Invoke allocates nothing. Unbound callbacks (a function with a context pointer, or a method of
// something without a Life()) are always called. The list is the game's one listener list
// (platform/core/Listeners.h) under its active-and-enabled rule.

#include "platform/core/Listeners.h"

template <class... Args>
using ListenerList = platform::Listeners<platform::ListenerRule::WhileActiveAndEnabled, Args...>;
