#pragma once
// A scene object: name, tag, layer, active flag, a transform, children and owned components.
// Objects are created by the World (World::CreateObject, Object::CreateChild, World::Instantiate)
// and destroyed at the end of the frame in which Destroy() is called.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;
class World;

class Object {
  public:
    // Kept in the pool: building a skill ball fills these every few frames.
    using ChildList = std::vector<Object*, pool::Allocator<Object*>>;
    using ComponentList =
        std::vector<std::unique_ptr<Component>, pool::Allocator<std::unique_ptr<Component>>>;

    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    PLATFORM_POOLED_NEW

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..15
    Transform transform{*this};

    World& world() const { return world_; }
    Scene* scene() const { return scene_; }
    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !life_->alive; }

    // Hierarchy
    Object* parent() const { return parent_; }
    const ChildList& children() const { return children_; }
    Object& CreateChild(std::string childName);
    // Re-parents; with keepWorldPosition the object stays where it is on screen.
    void SetParent(Object* newParent, bool keepWorldPosition = false);
    // Finds a descendant by a slash-separated path of names ("hit/slash"); nullptr if absent.
    Object* FindChild(std::string_view path) const;
    Object& Root();

    // Activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Counts every change of any object's own active flag: whoever keeps objects' flags in a state
    // can tell that nothing changed them since it last looked.
    static std::uint64_t ActiveChanges() { return activeChanges_; }

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const ComponentList& components() const { return components_; }

    void Destroy();
    // Moves the object's root into the scene that survives every scene change.
    void MarkPersistent();

  private:
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);

    World& world_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    ChildList children_;
    ComponentList components_;
    LifeToken life_ = MakeLifeToken();
    bool activeSelf_ = true;
    static inline std::uint64_t activeChanges_ = 0;
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const Object* child : children_) {
        if (!includeInactive && !child->activeSelf_) continue;
        child->GetComponentsInChildren(out, includeInactive);
    }
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

}  // namespace platform
