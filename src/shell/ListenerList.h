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
// Invoke allocates nothing. Unbound callbacks (a function with a context pointer, or a method of an
// object that is not a component) are always called.

#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

template <class... Args>
class ListenerList {
  public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // `method` may belong to a base class of the instance's type.
    template <class C, class M>
    void AddListener(C* instance, void (M::*method)(Args...)) {
        static_assert(std::is_base_of_v<M, C>, "the method must belong to the instance's class");
        Entry entry = MakeEntry(static_cast<M*>(instance), method);
        if constexpr (std::is_base_of_v<platform::Component, C>) {
            const platform::Component* component = instance;
            entry.component = component;
            entry.life = component->Life();
        }
        entries_.push_back(std::move(entry));
    }
    template <class C, class M>
    void RemoveListener(C* instance, void (M::*method)(Args...)) {
        static_assert(std::is_base_of_v<M, C>, "the method must belong to the instance's class");
        Remove(MakeEntry(static_cast<M*>(instance), method));
    }

    // A plain function called with `context` first; for tools and tests.
    template <class T>
    void AddListener(T* context, void (*function)(T*, Args...)) {
        entries_.push_back(MakeEntry(context, function));
    }
    template <class T>
    void RemoveListener(T* context, void (*function)(T*, Args...)) {
        Remove(MakeEntry(context, function));
    }

    // Calls every live listener in order. Also what a raise operation does.
    void Invoke(Args... args) {
        const std::size_t count = entries_.size();
        const InvokeScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // Index again each time: a callback may have grown the vector.
            Entry& entry = entries_[i];
            if (entry.removed) continue;
            if (entry.component != nullptr) {
                if (!entry.life->alive) {
                    entry.removed = true;
                    needsCompaction_ = true;
                    continue;
                }
                if (!entry.component->IsActiveAndEnabled()) continue;
            }
            // Copied out: the entry may move while the callback runs.
            const Thunk thunk = entry.thunk;
            void* const target = entry.target;
            const Callee callee = entry.callee;
            thunk(target, callee, args...);
        }
    }

    // Listeners still registered (inactive ones included): not removed, not of a destroyed component.
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_)
            n += e.Listed() ? 1 : 0;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }
    void RemoveAllListeners() {
        if (invoking_ == 0) {
            entries_.clear();
            return;
        }
        for (Entry& e : entries_)
            e.removed = true;
        needsCompaction_ = true;
    }

  private:
    // The bytes of a member-function or function pointer, so that equal pairs compare equal
    // without wrapping the callable.
    struct Callee {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Callee& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    using Thunk = void (*)(void* target, const Callee& callee, Args... args);

    struct Entry {
        void* target = nullptr;
        Callee callee;
        Thunk thunk = nullptr;
        const platform::Component* component = nullptr;  // null for unbound callbacks
        platform::LifeToken life;
        bool removed = false;

        bool Listed() const { return !removed && (component == nullptr || life->alive); }
        bool SamePair(const Entry& o) const {
            return target == o.target && thunk == o.thunk && callee == o.callee;
        }
    };

    template <class P>
    static Callee Store(P pointer) {
        static_assert(sizeof(P) <= sizeof(Callee::bytes), "callable pointer too large for a listener entry");
        static_assert(std::is_trivially_copyable_v<P>);
        Callee callee;
        std::memcpy(callee.bytes, &pointer, sizeof(P));
        return callee;
    }
    template <class P>
    static P Load(const Callee& callee) {
        P pointer;
        std::memcpy(&pointer, callee.bytes, sizeof(P));
        return pointer;
    }

    template <class C>
    static void CallMethod(void* target, const Callee& callee, Args... args) {
        (static_cast<C*>(target)->*Load<void (C::*)(Args...)>(callee))(args...);
    }
    template <class T>
    static void CallFunction(void* target, const Callee& callee, Args... args) {
        Load<void (*)(T*, Args...)>(callee)(static_cast<T*>(target), args...);
    }

    template <class C>
    static Entry MakeEntry(C* instance, void (C::*method)(Args...)) {
        Entry entry;
        entry.target = instance;
        entry.callee = Store(method);
        entry.thunk = &CallMethod<C>;
        return entry;
    }
    template <class T>
    static Entry MakeEntry(T* context, void (*function)(T*, Args...)) {
        Entry entry;
        entry.target = context;
        entry.callee = Store(function);
        entry.thunk = &CallFunction<T>;
        return entry;
    }

    void Remove(const Entry& pair) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.removed || !e.SamePair(pair)) continue;
            if (invoking_ > 0) {
                // Indices must hold still while a raise walks the list.
                e.removed = true;
                needsCompaction_ = true;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    // Compacts after the outermost invocation, even if a callback throws.
    struct InvokeScope {
        explicit InvokeScope(ListenerList& l) : list(l) { ++list.invoking_; }
        ~InvokeScope() {
            if (--list.invoking_ == 0 && list.needsCompaction_) list.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;
        ListenerList& list;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        needsCompaction_ = false;
    }

    std::vector<Entry> entries_;
    int invoking_ = 0;
    bool needsCompaction_ = false;
};
