#pragma once
// The one ordered listener list behind every event of the game: scene-wired events (SceneEvent),
// the event channels' lists (ListenerList) and the input system's notifications (Notifier).
//
// A listener is one of
//   - a method of an instance, `AddListener(instance, &Type::Method)` (the method may belong to a
//     base class); removed again by the same pair: `RemoveListener(instance, &Type::Method)`;
//   - a plain function called with a context pointer first, `AddListener(context, function)`,
//     removed by the same pair;
//   - any callable owned by something with Life() (a component or an object),
//     `AddListener(owner, callable)`;
//   - any callable owned by nothing, `AddListener(callable)`.
// Every add answers a handle for `Remove(handle)`; `RemoveOwner(owner)` takes away everything
// added with that instance, context or owner.
//
// Rules:
//   - Invoke calls the listeners synchronously in the order added. With no listener it does nothing.
//   - Removing a pair takes out the most recently added equal entry; a pair that is not there is
//     left alone.
//   - A listener whose owner has Life() is never called once the owner is destroyed (from the
//     moment Destroy() is called); its entry is dropped. Under ListenerRule::WhileActiveAndEnabled
//     a component that is disabled or sits on an inactive object is skipped too and stays listed.
//   - During an Invoke, listeners may add and remove listeners of this list, and invoke it again:
//     an entry removed is not called later in the invocation, an entry added is first called by
//     the next Invoke (a nested Invoke from inside a listener is a next one, so it sees the
//     changes made before it). Removed entries stay in place as tombstones until the outermost
//     Invoke returns, so the walk never shifts and a running callable is never destroyed.
//   - Invoke allocates nothing: a stored callable lives on the heap from the moment it is added,
//     and the walk copies only the small call record of each entry.

#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

enum class ListenerRule {
    WhileAlive,             // called while the owner lives (scene-wired events, input notifications)
    WhileActiveAndEnabled,  // also skipped while its component is disabled or inactive (channels)
};

template <ListenerRule rule, class... Args>
class Listeners {
  public:
    using Handle = std::uint64_t;

    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    template <class C, class M>
    Handle AddListener(C* instance, void (M::*method)(Args...)) {
        static_assert(std::is_base_of_v<M, C>, "the method must belong to the instance's class");
        Entry entry;
        entry.call = MethodCall(static_cast<M*>(instance), method);
        Own(entry, instance);
        return Push(std::move(entry));
    }
    template <class C, class M>
    void RemoveListener(C* instance, void (M::*method)(Args...)) {
        static_assert(std::is_base_of_v<M, C>, "the method must belong to the instance's class");
        RemoveLatest(MethodCall(static_cast<M*>(instance), method));
    }

    // Unbound: called as long as it is listed.
    template <class T>
    Handle AddListener(T* context, void (*function)(T*, Args...)) {
        Entry entry;
        entry.call = FunctionCall(context, function);
        entry.owner = context;
        return Push(std::move(entry));
    }
    template <class T>
    void RemoveListener(T* context, void (*function)(T*, Args...)) {
        RemoveLatest(FunctionCall(context, function));
    }

    template <class C, class F>
    requires std::invocable < std::decay_t<F>
    &, Args... > &&requires(C* c) { c->Life(); }
    Handle AddListener(C* owner, F&& callable) {
        Entry entry = Stored(std::forward<F>(callable));
        Own(entry, owner);
        return Push(std::move(entry));
    }

    // Unbound; `owner` only names it for RemoveOwner.
    template <class F>
    requires std::invocable < std::decay_t<F>
    &, Args... > Handle AddListener(F&& callable, const void* owner = nullptr) {
        Entry entry = Stored(std::forward<F>(callable));
        entry.owner = owner;
        return Push(std::move(entry));
    }

    void Remove(Handle handle) {
        RemoveWhere([handle](const Entry& e) { return e.handle == handle; });
    }
    void RemoveOwner(const void* owner) {
        if (owner == nullptr) return;
        RemoveWhere([owner](const Entry& e) { return e.owner == owner; });
    }
    void RemoveAllListeners() {
        RemoveWhere([](const Entry&) { return true; });
    }

    void Invoke(Args... args) {
        const RaiseScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Indexed afresh each time: a listener may have grown the vector.
            Entry& entry = entries_[i];
            if (entry.removed) continue;
            if (entry.life) {
                if (!entry.life->alive) {
                    Tombstone(entry);
                    continue;
                }
                if constexpr (rule == ListenerRule::WhileActiveAndEnabled) {
                    if (entry.component != nullptr && !entry.component->IsActiveAndEnabled()) continue;
                }
            }
            // Copied out: the entry may move while the listener runs.
            const Call call = entry.call;
            call.thunk(call.target, call.callee, args...);
        }
    }

    // Still listed: not removed, and not owned by something destroyed (skipped ones included).
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_)
            n += e.Listed() ? 1 : 0;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

  private:
    // The bytes of a member-function or function pointer, so that equal pairs compare equal
    // without wrapping the callable.
    struct Callee {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Callee& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    using Thunk = void (*)(void* target, const Callee& callee, Args... args);

    // Everything a call needs; for a stored callable `target` is the callable itself.
    struct Call {
        Thunk thunk = nullptr;
        void* target = nullptr;
        Callee callee;
        bool operator==(const Call& o) const {
            return thunk == o.thunk && target == o.target && callee == o.callee;
        }
    };

    struct StoredDeleter {
        void (*destroy)(void*) = nullptr;
        void operator()(void* p) const { destroy(p); }
    };

    struct Entry {
        Call call;
        Handle handle = 0;
        const void* owner = nullptr;                  // what RemoveOwner matches
        LifeToken life;                               // null for unbound listeners
        const Component* component = nullptr;         // for the active-and-enabled rule
        std::unique_ptr<void, StoredDeleter> stored;  // a callable's own storage
        bool removed = false;

        bool Listed() const { return !removed && (!life || life->alive); }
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
    template <class F>
    static void CallStored(void* target, const Callee&, Args... args) {
        (*static_cast<F*>(target))(args...);
    }

    template <class C>
    static Call MethodCall(C* instance, void (C::*method)(Args...)) {
        return {&CallMethod<C>, instance, Store(method)};
    }
    template <class T>
    static Call FunctionCall(T* context, void (*function)(T*, Args...)) {
        return {&CallFunction<T>, context, Store(function)};
    }
    template <class F>
    static Entry Stored(F&& callable) {
        using Fn = std::decay_t<F>;
        Entry entry;
        Fn* fn = new Fn(std::forward<F>(callable));
        entry.stored = std::unique_ptr<void, StoredDeleter>(
            fn, StoredDeleter{[](void* p) { delete static_cast<Fn*>(p); }});
        entry.call = {&CallStored<Fn>, fn, {}};
        return entry;
    }

    template <class C>
    static void Own(Entry& entry, C* owner) {
        entry.owner = owner;
        if constexpr (requires { owner->Life(); }) entry.life = owner->Life();
        if constexpr (std::is_base_of_v<Component, C>) entry.component = owner;
    }

    Handle Push(Entry&& entry) {
        entry.handle = nextHandle_++;
        entries_.push_back(std::move(entry));
        return entries_.back().handle;
    }

    void Tombstone(Entry& e) {
        e.removed = true;
        needsCompaction_ = true;
    }

    void RemoveLatest(const Call& pair) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.removed || !(e.call == pair)) continue;
            if (raising_ > 0) {
                Tombstone(e);  // the walk of a running Invoke must not shift
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    template <class Pred>
    void RemoveWhere(Pred matches) {
        for (Entry& e : entries_) {
            if (!e.removed && matches(e)) Tombstone(e);
        }
        if (raising_ == 0) Compact();
    }

    // Compacts after the outermost invocation, even if a listener throws.
    struct RaiseScope {
        explicit RaiseScope(Listeners& l) : list(l) { ++list.raising_; }
        ~RaiseScope() {
            if (--list.raising_ == 0) list.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Listeners& list;
    };

    void Compact() {
        if (!needsCompaction_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        needsCompaction_ = false;
    }

    std::vector<Entry> entries_;
    Handle nextHandle_ = 1;
    int raising_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace platform
