/*
 * Owns the objects, scenes and per-frame order of a running game, and decides when component
 * callbacks fire. Step drives one frame; activation feeds components into the tick lists through
 * Schedule, and disabling or destroying takes them out through Unschedule. Destruction has two
 * stages: marking ends an object's life at once, and FlushDestroyed later delivers the last
 * callbacks and frees the memory. Scene loads and unloads are likewise queued and carried out at
 * the start of the next Step. BeginBuild and EndBuild hold back wakes until a whole prefab or
 * scene exists.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

namespace platform {
namespace {
World* current = nullptr;
}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>()), tweens_(std::make_unique<TweenRunner>()) {
    // Worlds nest like a stack: the newest is current, and its destructor gives the place back to
    // the one before.
    previousCurrent_ = current;
    current = this;
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", nextSceneHandle_++, true));
    persistentScene_ = scenes_.back().get();
    persistentScene_->loaded_ = true;
    // Objects made before any scene load (tests, tools) live in an untitled scene.
    scenes_.push_back(std::make_unique<Scene>("untitled", nextSceneHandle_++, false));
    activeScene_ = scenes_.back().get();
    activeScene_->loaded_ = true;
}

World::~World() {
    // Runs while the systems still exist and before this world gives up being current, so
    // OnDisable and OnDestroy can reach both.
    DestroyEverything();
    systems_.clear();
    if (current == this) current = previousCurrent_;
}

World& World::Current() {
    return *current;
}
bool World::HasCurrent() {
    return current != nullptr;
}

// ---- Frame ---------------------------------------------------------------------------------

void World::Step(double unscaledSeconds) {
    Time::frameCount++;
    RunSceneOperations();

    Time::unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    Time::unscaledTime += unscaledSeconds;
    // A 0.5 s hitch with the cap at 1/3 and a time scale of 0.5 advances game time by about 0.167
    // s, while unscaledTime takes the full 0.5.
    const float capped = std::min(static_cast<float>(unscaledSeconds), Time::maximumDeltaTime);
    const float scaled = capped * Time::timeScale;
    Time::time += scaled;
    Time::deltaTime = scaled;

    for (auto& s : systems_)
        s.system->OnInput();

    physicsAccumulator_ += scaled;
    RunPhysicsTicks();
    // The physics ticks overwrote deltaTime with their step, so the frame's value is put back.
    Time::deltaTime = scaled;

    // Comes before the frame ticks, so a component can get OnFirstFrame and then its first OnFrame
    // in the same frame.
    RunFirstFrames();
    RunTicks(frameTicks_, tick::kFrame);
    routines_->ResumeFrameWaits();
    for (auto& s : systems_)
        s.system->OnAnimate(Time::deltaTime);
    tweens_->Update(Time::deltaTime, Time::unscaledDeltaTime);
    RunTicks(lateTicks_, tick::kLate);
    for (auto& s : systems_)
        s.system->OnRender();
    FlushDestroyed();
    for (auto& s : systems_)
        s.system->OnEndOfFrame();
}

void World::RunPhysicsTicks() {
    int steps = 0;
    // Time left over carries to the next frame: 0.05 s at a step of 0.02 gives two ticks and
    // leaves 0.01. The 1e-9 lets a sum that rounding left just short of a step still tick.
    while (Time::fixedDeltaTime > 0.0f && physicsAccumulator_ + 1e-9 >= Time::fixedDeltaTime) {
        if (steps >= maxPhysicsStepsPerFrame) {
            physicsAccumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        const float step = Time::fixedDeltaTime;
        physicsAccumulator_ -= step;
        ++steps;
        Time::physicsStepCount++;
        Time::fixedTime += step;
        Time::deltaTime = step;
        Time::inPhysicsStep = true;
        RunTicks(physicsTicks_, tick::kPhysics);
        routines_->ResumePhysicsWaits();
        for (auto& s : systems_)
            s.system->OnPhysicsStep(step);
        Time::inPhysicsStep = false;
    }
    physicsStepsLastFrame_ = steps;
}

void World::RunFirstFrames() {
    if (firstFrames_.empty()) return;
    // Components attached during these callbacks have their first frame on the next frame.
    firstFrames_.Run(nextSerial_, [this](Component& c) {
        // Taken off first, and marked done before the callback, so the component cannot get a
        // second first frame. Schedule then moves it to the tick lists; one that disabled itself
        // in the callback is scheduled when it is enabled again.
        firstFrames_.Remove(c.serial_);
        if (c.IsDestroyed() || c.firstFrameDone_ || !c.enableDelivered_) return;
        c.firstFrameDone_ = true;
        c.OnFirstFrame();
        if (c.enableDelivered_ && !c.IsDestroyed()) Schedule(c);
    });
}

// nextSerial_ is read as the pass begins, so a component attached during it has a serial at or
// past the bound and waits for the next pass.
void World::RunTicks(TickList& list, std::uint32_t bit) {
    list.Run(nextSerial_, [&list, bit](Component& c) {
        if (bit == tick::kFrame) {
            c.OnFrame();
        } else if (bit == tick::kPhysics) {
            c.OnPhysicsStep();
        } else {
            c.OnLateFrame();
        }
        // The base callback clears its bit: nothing to call here again.
        if (!(c.ticks_ & bit)) list.Remove(c.serial_);
    });
}

std::size_t World::NextSystemLookupSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void World::Schedule(Component& c) {
    if (!c.enableDelivered_ || c.IsDestroyed()) return;
    // Until its first frame has run, a component waits in firstFrames_ alone and gets no ticks,
    // physics included.
    if (!c.firstFrameDone_) {
        firstFrames_.Insert(&c, c.serial_);
        return;
    }
    if (c.ticks_ & tick::kFrame) frameTicks_.Insert(&c, c.serial_);
    if (c.ticks_ & tick::kPhysics) physicsTicks_.Insert(&c, c.serial_);
    if (c.ticks_ & tick::kLate) lateTicks_.Insert(&c, c.serial_);
}

void World::Unschedule(Component& c) {
    firstFrames_.Remove(c.serial_);
    frameTicks_.Remove(c.serial_);
    physicsTicks_.Remove(c.serial_);
    lateTicks_.Remove(c.serial_);
}

// ---- Objects -------------------------------------------------------------------------------

Object& World::CreateObject(std::string name) {
    return CreateObject(std::move(name), buildingScene_ ? *buildingScene_ : *activeScene_);
}

Object& World::CreateObject(std::string name, Scene& scene) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *objects_.back();
    o.scene_ = &scene;
    scene.roots_.push_back(&o);
    return o;
}

Object& World::Instantiate(const std::function<void(Object&)>& prefab, Object* parent, std::string name) {
    // Components added by the prefab wait for the outermost EndBuild, so OnCreate can already see
    // the finished object and its children.
    BeginBuild();
    Object& o = parent ? parent->CreateChild(std::move(name)) : CreateObject(std::move(name));
    prefab(o);
    EndBuild();
    return o;
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Wake what was built, in the order it was added; wakes may add more.
    for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
        Component* c = pendingActivation_[i];
        // A wake may itself build something, and that inner EndBuild walks this same list. The
        // flag keeps a component from being woken twice, and the inner clear() ends this loop too.
        if (!c->awaitingBuild_) continue;
        c->awaitingBuild_ = false;
        // One on an inactive object is passed over here, with its flag cleared, and wakes when
        // PropagateActivation reaches it.
        if (!c->IsDestroyed() && c->object_->activeInHierarchy()) Activate(*c);
    }
    pendingActivation_.clear();
}

void World::OnComponentAttached(Component& c) {
    c.serial_ = nextSerial_++;
    if (buildDepth_ > 0) {
        c.awaitingBuild_ = true;
        pendingActivation_.push_back(&c);
    } else if (c.object_->activeInHierarchy()) {
        Activate(c);
    }
}

void World::Activate(Component& c) {
    if (c.IsDestroyed() || c.awaitingBuild_) return;
    // OnCreate runs once, on the first activation, and even for a component that is itself
    // disabled; only OnEnable needs enabled_.
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
        if (c.IsDestroyed()) return;
    }
    if (!c.enableDelivered_ && c.enabled_ && c.object_->activeInHierarchy()) {
        // Set before the callback, so that a Deactivate from inside OnEnable finds it and delivers
        // the matching OnDisable.
        c.enableDelivered_ = true;
        c.OnEnable();
        Schedule(c);  // unless OnEnable disabled or destroyed it again
    }
}

// Disabling just the component leaves its routines running; they stop when its object goes
// inactive.
void World::Deactivate(Component& c, bool objectDeactivated) {
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        Unschedule(c);
        c.OnDisable();
    }
    if (objectDeactivated) routines_->StopAllOf(&c);
}

void World::PropagateActivation(Object& o, bool nowActive) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        if (o.activeInHierarchy() != nowActive) return;  // a callback changed it again
        Component& c = *o.components_[i];
        if (nowActive) {
            Activate(c);
        } else {
            Deactivate(c, true);
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        Object* child = o.children_[i];
        if (child->activeSelf_) PropagateActivation(*child, nowActive);
    }
}

// Marks the whole subtree dead, parent first, before any of its last callbacks run. A child then
// sees a dead parent and is not queued, because EndOfLife reaches it through the top object.
void World::MarkDestroyed(Object& o) {
    o.life_->alive = false;
    for (auto& c : o.components_) {
        c->life_->alive = false;
        Unschedule(*c);
    }
    for (Object* child : o.children_) {
        if (!child->IsDestroyed()) MarkDestroyed(*child);
    }
    if (o.parent_ == nullptr || !o.parent_->IsDestroyed()) destroyedObjects_.push_back(&o);
}

void World::MarkDestroyed(Component& c) {
    if (c.IsDestroyed()) return;
    c.life_->alive = false;
    Unschedule(c);
    destroyedComponents_.push_back(&c);
}

void World::DestroyComponent(Component& component) {
    MarkDestroyed(component);
}

void World::MoveToScene(Object& root, Scene& scene) {
    if (root.scene_ == &scene) return;
    if (root.parent_ == nullptr && root.scene_ != nullptr) std::erase(root.scene_->roots_, &root);
    if (root.parent_ != nullptr) {
        // Only a root can change scene: detach it first.
        std::erase(root.parent_->children_, &root);
        root.parent_ = nullptr;
    }
    scene.roots_.push_back(&root);
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = &scene;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
}

void World::FlushDestroyed() {
    if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
    // OnDisable and OnDestroy may destroy more; keep going until nothing is left.
    std::size_t nextComponent = 0, nextObject = 0;
    // Both indexes carry on across rounds, so an entry gets one visit while callbacks append new
    // ones.
    while (nextComponent < destroyedComponents_.size() || nextObject < destroyedObjects_.size()) {
        for (; nextComponent < destroyedComponents_.size(); ++nextComponent) {
            EndOfLife(*destroyedComponents_[nextComponent]);
        }
        for (; nextObject < destroyedObjects_.size(); ++nextObject)
            EndOfLife(*destroyedObjects_[nextObject]);
    }

    // The tick lists gave up the dead when they were marked.
    std::erase_if(pendingActivation_, [](Component* c) { return c->IsDestroyed(); });
    tweens_->DropDead();

    // Components are unlinked before the objects are freed, because c->object_ must still be valid
    // here.
    for (Component* c : destroyedComponents_) {
        auto& list = c->object_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    destroyedComponents_.clear();

    for (Object* o : destroyedObjects_) {
        if (o->parent_ != nullptr) {
            std::erase(o->parent_->children_, o);
        } else if (o->scene_ != nullptr) {
            std::erase(o->scene_->roots_, o);
        }
        o->parent_ = nullptr;
    }
    destroyedObjects_.clear();
    // Frees children too: they were not queued, but MarkDestroyed cleared their life flag.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->IsDestroyed(); });
}

void World::EndOfLife(Object& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        EndOfLife(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        EndOfLife(*o.children_[i]);
}

// Can be reached twice, once for the component and once through its object; the flags keep the
// callbacks from repeating. OnDestroy is owed only where OnCreate ran.
void World::EndOfLife(Component& c) {
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    routines_->StopAllOf(&c);
    if (c.created_ && !c.destroyCalled_) {
        c.destroyCalled_ = true;
        c.OnDestroy();
    }
}

Object* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->IsDestroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& o : objects_) {
        if (!o->IsDestroyed() && o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
    }
    return found;
}

Object* World::FindByName(std::string_view name) const {
    for (const auto& o : objects_) {
        if (!o->IsDestroyed() && o->name == name) return o.get();
    }
    return nullptr;
}

void World::DestroyEverything() {
    for (auto& s : scenes_) {
        for (Object* root : s->roots_) {
            if (!root->IsDestroyed()) MarkDestroyed(*root);
        }
    }
    FlushDestroyed();
    routines_->Clear();
    tweens_->Clear();
}

// ---- Scenes --------------------------------------------------------------------------------

SceneOperationPtr World::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    pendingSceneOps_.push_back({true, mode, std::string(name), nullptr, op});
    return op;
}

SceneOperationPtr World::UnloadScene(std::string_view name) {
    Scene* scene = FindScene(name);
    if (scene == nullptr) {
        Log::Warning("cannot unload scene \"{}\": it is not loaded", name);
        auto op = std::make_shared<SceneOperation>();
        // Queued with no scene, so the caller still gets an operation, which completes with false
        // at the next Step.
        pendingSceneOps_.push_back({false, LoadSceneMode::Additive, std::string(name), nullptr, op});
        return op;
    }
    return UnloadScene(*scene);
}

SceneOperationPtr World::UnloadScene(Scene& scene) {
    auto op = std::make_shared<SceneOperation>();
    pendingSceneOps_.push_back({false, LoadSceneMode::Additive, scene.name(), &scene, op});
    return op;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        // The persistent scene is not found by name, so unloading by name cannot pick it.
        if (s->loaded_ && s->name_ == name && !s->persistent_) return s.get();
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& s : scenes_) {
        if (s->loaded_) loaded.push_back(s.get());
    }
    return loaded;
}

void World::RunSceneOperations() {
    if (pendingSceneOps_.empty()) return;
    // The queue is taken out first, so an operation requested by a callback during this run waits
    // for the next Step.
    auto ops = std::move(pendingSceneOps_);
    pendingSceneOps_.clear();
    for (auto& pending : ops) {
        if (pending.load) {
            BuildScene(pending);
            continue;
        }
        // An earlier operation in the batch may have unloaded it already; the pointer is still
        // good because unloadedScenes_ keeps the Scene.
        const bool present = pending.scene != nullptr && pending.scene->loaded_;
        if (present) DestroySceneNow(*pending.scene);
        pending.op->Complete(present);
    }
}

void World::BuildScene(PendingSceneOp& pending) {
    const SceneBuilder* builder = SceneRegistry::Find(pending.name);
    // Checked before anything is torn down, so a wrong name leaves the loaded scenes as they were.
    if (builder == nullptr) {
        Log::Error("cannot load scene \"{}\": no such scene", pending.name);
        pending.op->Complete(false);
        return;
    }
    if (pending.mode == LoadSceneMode::Single) {
        // Gathered first because DestroySceneNow erases from scenes_, which would upset a loop
        // over it.
        std::vector<Scene*> others;
        for (auto& s : scenes_) {
            if (s->loaded_ && !s->persistent_) others.push_back(s.get());
        }
        for (Scene* s : others)
            DestroySceneNow(*s);
    }
    scenes_.push_back(std::make_unique<Scene>(pending.name, nextSceneHandle_++, false));
    Scene& scene = *scenes_.back();
    if (pending.mode == LoadSceneMode::Single || activeScene_ == nullptr || activeScene_->persistent_) {
        activeScene_ = &scene;
    }
    Scene* outer = buildingScene_;
    buildingScene_ = &scene;
    BeginBuild();
    (*builder)(scene);
    // Set before EndBuild wakes the components, so they can already find this scene as loaded.
    scene.loaded_ = true;
    EndBuild();
    buildingScene_ = outer;
    pending.op->scene_ = &scene;
    pending.op->Complete(true);
}

void World::DestroySceneNow(Scene& scene) {
    for (Object* root : scene.roots_) {
        if (!root->IsDestroyed()) MarkDestroyed(*root);
    }
    // The last callbacks run while the scene still counts as loaded and, if it was, active.
    FlushDestroyed();
    scene.loaded_ = false;
    if (activeScene_ == &scene) {
        // The persistent scene stands in unless another loaded one remains; the first in scenes_
        // wins.
        activeScene_ = persistentScene_;
        for (auto& s : scenes_) {
            if (s->loaded_ && !s->persistent_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
    // Keep the Scene itself: operations and callers may still hold a pointer to it.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
    if (it != scenes_.end()) {
        unloadedScenes_.push_back(std::move(*it));
        scenes_.erase(it);
    }
}

}  // namespace platform
