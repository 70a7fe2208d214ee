/*
 * Keeps the object tree consistent: an object in a scene is listed either among its parent's
 * children or, without a parent, among the scene's roots. Re-parenting and switching the active
 * flag compare the effective state before and after, and call on the World to spread it only when
 * it flipped.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace platform {

Object::Object(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

Object::~Object() = default;

Object& Object::CreateChild(std::string childName) {
    Object& child = world_.CreateObject(std::move(childName), *scene_);
    child.SetParent(this);
    return child;
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_ != nullptr)
        o = o->parent_;
    return *o;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this) return;
    for (Object* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Both values depend on the parent chain, so they must be read before the links change.
    const Vec2 worldPosition = transform.position();
    const bool wasActive = activeInHierarchy();

    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else if (scene_ != nullptr) {
        std::erase(scene_->roots_, this);
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        // A child must share its parent's scene. With a null parent the object stays in its own
        // scene and becomes a root there.
        if (parent_->scene_ != scene_) world_.MoveToScene(*this, *parent_->scene_);
    } else if (scene_ != nullptr) {
        scene_->roots_.push_back(this);
    }
    if (keepWorldPosition) transform.SetPosition(worldPosition);

    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_.PropagateActivation(*this, nowActive);
}

// Matches one name per level among direct children, taking the first that is not destroyed; it
// does not go back to try a later sibling of the same name. An empty path gives this object.
Object* Object::FindChild(std::string_view path) const {
    const Object* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (const Object* child : current->children_) {
            if (child->name == part && !child->IsDestroyed()) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(current);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // Counted even when an inactive ancestor means the effective state stays the same.
    ++activeChanges_;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_.PropagateActivation(*this, nowActive);
}

void Object::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // A component added to a destroyed object is dead from the start: it is stored, so the
    // caller's reference holds, but the World is not told.
    if (IsDestroyed()) c.life_->alive = false;
    components_.push_back(std::move(component));
    if (!c.IsDestroyed()) world_.OnComponentAttached(c);
}

void Object::Destroy() {
    if (IsDestroyed()) return;
    world_.MarkDestroyed(*this);
}

void Object::MarkPersistent() {
    Object& root = Root();
    world_.MoveToScene(root, world_.persistentScene());
}

}  // namespace platform
