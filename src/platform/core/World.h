#pragma once
// The World holds every object, scene, routine and tween, the platform systems, and runs the frame.
//
// One frame (Step):
//   0. scene loads and unloads requested earlier are carried out; their callbacks run
//   1. input systems
//   2. physics ticks while the accumulator of scaled time holds a step: OnPhysicsStep of components,
//      routines waiting for the tick, then the physics systems (simulation and trigger callbacks)
//   3. OnFirstFrame of new components, then OnFrame of all
//   4. routines waiting on frames, scaled or real seconds, or a condition
//   5. animation systems
//   6. tweens, then OnLateFrame
//   7. render systems; then what was destroyed this frame is destroyed
//
// There is one current World (World::Current()), as game code reaches time, scenes and routines
// without passing it around; tests create their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/System.h"
#include "platform/core/TickList.h"

namespace platform {

class TweenRunner;
class RoutineScheduler;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // ---- Frames --------------------------------------------------------------------------
    // Runs one frame of `unscaledSeconds` of real time.
    void Step(double unscaledSeconds);
    // At most this many physics ticks run in one frame; the rest of the accumulator is dropped.
    int maxPhysicsStepsPerFrame = 400;
    int physicsStepsLastFrame() const { return physicsStepsLastFrame_; }
    // How many components each pass of the frame has on its list (only enabled ones on active
    // objects; a tick list only those that have its callback).
    struct TickCounts {
        std::size_t frame = 0, physics = 0, late = 0, firstFrame = 0;
    };
    TickCounts tickCounts() const {
        return {frameTicks_.size(), physicsTicks_.size(), lateTicks_.size(), firstFrames_.size()};
    }

    // Destroys every object of every scene now (OnDisable, OnDestroy), stops routines and tweens.
    void DestroyEverything();

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // ---- Objects -------------------------------------------------------------------------
    // A new root object in the scene being built, or else in the active scene.
    Object& CreateObject(std::string name);
    Object& CreateObject(std::string name, Scene& scene);
    // Builds an object with `prefab` and only then starts its components' lifecycle, so that
    // OnCreate sees a fully wired object. With a parent, the object joins the parent's scene.
    Object& Instantiate(const std::function<void(Object&)>& prefab, Object* parent = nullptr,
                        std::string name = "object");
    // While a build scope is open, OnCreate and OnEnable of newly added components wait until
    // the outermost scope closes (scene builders and Instantiate open one).
    void BeginBuild();
    void EndBuild();

    // Destroys one component at the end of the frame (its object stays).
    void DestroyComponent(Component& component);

    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    Object* FindByName(std::string_view name) const;
    std::size_t objectCount() const { return objects_.size(); }

    // ---- Scenes --------------------------------------------------------------------------
    SceneOperationPtr LoadScene(std::string_view name, LoadSceneMode mode);
    SceneOperationPtr UnloadScene(std::string_view name);
    SceneOperationPtr UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    Scene& activeScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& persistentScene() const { return *persistentScene_; }
    // Loaded scenes in load order, the persistent one first.
    std::vector<Scene*> LoadedScenes() const;

    // ---- Routines ------------------------------------------------------------------------
    RoutineScheduler& routines() const { return *routines_; }
    TweenRunner& tweens() const { return *tweens_; }

    // ---- Systems -------------------------------------------------------------------------
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        systemLookups_.clear();  // a cached miss may now be found
        return ref;
    }
    template <class T, class... Args>
    T& EmplaceSystem(Args&&... args) {
        return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
    }
    // The first system that is a T; the answer is kept per type, so asking every frame is cheap.
    template <class T>
    T* GetSystem() const {
        static const std::size_t slot = NextSystemLookupSlot();
        if (slot < systemLookups_.size() && systemLookups_[slot].known) {
            return static_cast<T*>(systemLookups_[slot].system);
        }
        T* found = nullptr;
        for (const auto& s : systems_) {
            if ((found = dynamic_cast<T*>(s.system.get())) != nullptr) break;
        }
        if (slot >= systemLookups_.size()) systemLookups_.resize(slot + 1);
        systemLookups_[slot] = {found, true};
        return found;
    }

  private:
    friend class Object;
    friend class Component;

    struct PendingSceneOp {
        bool load;
        LoadSceneMode mode;
        std::string name;
        Scene* scene;  // for unloads
        SceneOperationPtr op;
    };
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    // What GetSystem<T> found for each T (its slot), the T* kept as a void*.
    struct SystemLookup {
        void* system = nullptr;
        bool known = false;
    };
    static std::size_t NextSystemLookupSlot();

    // Lifecycle plumbing used by Object and Component.
    void OnComponentAttached(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c, bool objectDeactivated);
    // Puts an enabled component on the first-frame list or, once it had its first frame, on the
    // tick lists of the callbacks it has; Unschedule takes it off all of them.
    void Schedule(Component& c);
    void Unschedule(Component& c);
    void PropagateActivation(Object& o, bool nowActive);
    void EndOfLife(Component& c);
    void EndOfLife(Object& o);
    void MarkDestroyed(Object& o);
    void MarkDestroyed(Component& c);
    void MoveToScene(Object& root, Scene& scene);

    void RunSceneOperations();
    void BuildScene(PendingSceneOp& pending);
    void DestroySceneNow(Scene& scene);
    void RunPhysicsTicks();
    void RunFirstFrames();
    void RunTicks(TickList& list, std::uint32_t bit);
    void FlushDestroyed();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> unloadedScenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<PendingSceneOp> pendingSceneOps_;

    int buildDepth_ = 0;
    std::vector<Component*> pendingActivation_;

    // Only enabled components on active objects, each list only with those that have its callback.
    TickList frameTicks_, physicsTicks_, lateTicks_;
    TickList firstFrames_;  // enabled, first frame still to come
    std::uint64_t nextSerial_ = 1;

    std::vector<Object*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;

    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<SystemEntry> systems_;
    mutable std::vector<SystemLookup> systemLookups_;

    double physicsAccumulator_ = 0.0;
    int physicsStepsLastFrame_ = 0;
    bool quitRequested_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace platform
