#pragma once
// Weak references to objects and components: Get() answers nullptr once the target is destroyed
// (from the moment Destroy() is called, not only when its memory goes at the end of the frame).

#include <memory>

#include "platform/core/BlockPool.h"

namespace platform {

struct Liveness {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Liveness>;
// A fresh token; its control block comes from the pool, as objects and components do.
inline LifeToken MakeLifeToken() {
    return std::allocate_shared<Liveness>(pool::Allocator<Liveness>{});
}

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    template <class U>
    Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* target = nullptr) {
        target_ = target;
        life_ = target ? target->Life() : nullptr;
    }

  private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    LifeToken life_;
};

}  // namespace platform
