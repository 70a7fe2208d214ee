#pragma once
// A scene-wired event: listeners set where the scene is authored, called synchronously in the order
// they were added. A listener bound to a component is skipped once that component is destroyed.
// Listeners added during an invocation are called from the next invocation on.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

template <class... Args>
class SceneEvent {
  public:
    // Bound to a component (or anything with Life()): skipped once it is destroyed.
    template <class C>
    void AddListener(C* instance, void (C::*method)(Args...)) {
        listeners_.push_back(
            {instance->Life(), [instance, method](Args... a) { (instance->*method)(a...); }});
    }
    template <class C, class F>
    void AddListener(C* owner, F&& callback) {
        listeners_.push_back({owner->Life(), std::function<void(Args...)>(std::forward<F>(callback))});
    }
    // Not bound to any component: always called.
    void AddListener(std::function<void(Args...)> callback) {
        listeners_.push_back({nullptr, std::move(callback)});
    }

    void Invoke(Args... args) const {
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Copy: a listener may add listeners and grow the list while it runs.
            const Listener& l = listeners_[i];
            if (l.life && !l.life->alive) continue;
            auto call = l.callback;
            call(args...);
        }
    }

    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

  private:
    struct Listener {
        LifeToken life;
        std::function<void(Args...)> callback;
    };
    // Listeners added while an invocation runs wait here, so the list it walks never moves.
    void Add(Listener listener) const {
        (invoking_ > 0 ? added_ : listeners_).push_back(std::move(listener));
    }

    mutable std::vector<Listener> listeners_;
    mutable std::vector<Listener> added_;
    mutable int invoking_ = 0;
    mutable bool clearPending_ = false;
};

}  // namespace platform
