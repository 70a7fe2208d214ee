#pragma once
// A list of callbacks that can be added and removed at any time, also from inside a callback:
// a callback added during a notification is first called by the next one, a removed one is not
// called again. A listener bound to a component is skipped once the component is destroyed.
// Notifying allocates nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

template <class... Args>
class Notifier {
  public:
    using Handle = std::uint64_t;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    Handle Add(std::function<void(Args...)> callback, const void* owner = nullptr) {
        auto entry = std::make_unique<Entry>();
        entry->handle = nextHandle_++;
        entry->owner = owner;
        entry->callback = std::move(callback);
        entries_.push_back(std::move(entry));
        return entries_.back()->handle;
    }
    // A method of `owner`; RemoveOwner(owner) takes it away again.
    template <class C>
    Handle Add(C* owner, void (C::*method)(Args...)) {
        const Handle h = Add([owner, method](Args... a) { (owner->*method)(a...); }, owner);
        if constexpr (requires { owner->Life(); }) entries_.back()->life = owner->Life();
        return h;
    }

    void Remove(Handle handle) {
        for (auto& e : entries_) {
            if (e->handle == handle) Kill(*e);
        }
        Compact();
    }
    void RemoveOwner(const void* owner) {
        if (owner == nullptr) return;
        for (auto& e : entries_) {
            if (e->owner == owner) Kill(*e);
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_)
            Kill(*e);
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Entries are heap-allocated, so adding during the call cannot move the running one.
            Entry& e = *entries_[i];
            if (!e.live || (e.life && !e.life->alive)) continue;
            e.callback(args...);
        }
        --depth_;
        Compact();
    }

    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            n += e->live ? 1 : 0;
        return n;
    }
    bool empty() const { return count() == 0; }

  private:
    struct Entry {
        Handle handle = 0;
        const void* owner = nullptr;
        LifeToken life;
        std::function<void(Args...)> callback;
        bool live = true;
    };
    void Kill(Entry& e) {
        if (e.live) dirty_ = true;
        e.live = false;
    }
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->live; });
        dirty_ = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    Handle nextHandle_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace platform
