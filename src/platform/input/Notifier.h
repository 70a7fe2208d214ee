#pragma once
// The input system's notifications (device changes, action phases, fingers): callbacks that can be
// added and removed at any time, also from inside a callback. A callback added during a notification
// is first called by the next one, a removed one is not called again, and one bound to a component
// is skipped once the component is destroyed. Notifying allocates nothing. The list itself is the
// game's one listener list (platform/core/Listeners.h); this keeps the input system's names for it.

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/core/Listeners.h"

namespace platform {

template <class... Args>
class Notifier {
    using List = Listeners<ListenerRule::WhileAlive, Args...>;

  public:
    using Handle = typename List::Handle;

    // `owner` only names the callback for RemoveOwner.
    template <class F>
    requires std::invocable < std::decay_t<F>
    &, Args... > Handle Add(F&& callback, const void* owner = nullptr) {
        return list_.AddListener(std::forward<F>(callback), owner);
    }
    // A method of `owner`; RemoveOwner(owner) takes it away again.
    template <class C, class M>
    Handle Add(C* owner, void (M::*method)(Args...)) {
        return list_.AddListener(owner, method);
    }

    void Remove(Handle handle) { list_.Remove(handle); }
    void RemoveOwner(const void* owner) { list_.RemoveOwner(owner); }
    void Clear() { list_.RemoveAllListeners(); }

    void Invoke(Args... args) { list_.Invoke(args...); }

    std::size_t count() const { return list_.listenerCount(); }
    bool empty() const { return list_.empty(); }

  private:
    List list_;
};

}  // namespace platform
