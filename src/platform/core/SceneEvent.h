#pragma once
// A scene-wired event: listeners set where the scene is authored, called synchronously in the order
// they were added; with no listener an invocation does nothing. A listener bound to a component (or
// anything with Life()) is skipped once that component is destroyed; a disabled one is still called,
// as the scenes wire them. Listeners added during an invocation are called from the next one on.
// The list's full rules are in Listeners.h.

#include "platform/core/Listeners.h"

namespace platform {

template <class... Args>
using SceneEvent = Listeners<ListenerRule::WhileAlive, Args...>;

}  // namespace platform
