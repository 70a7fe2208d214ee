#pragma once
// Plays an AnimatorController on its object: parameters, one current state per layer, transitions,
// clip tracks (the figure's pose, child objects' activation, position, scale and colour), clip
// events and state scripts. The AnimationSystem advances every enabled animator once a frame, by
// scaled frame time × `speed`.
//
// One animation step, per layer from 0 up:
//   1. the layer's state (and a state fading out) advance;
//   2. transitions are tried: any-state ones first, then the current state's (not while a
//      cross-fade runs), in file order; the first whose conditions hold and whose exit time is
//      reached is taken, at most one per layer and step;
//   3. events met up to that point fire, in time order; activation windows met are noted;
//   4. OnStateUpdate of the state's scripts;
//   5. a taken transition consumes its triggers and switches the state: OnStateExit of the old
//      state, then OnStateEnter of the new one.
// Then the tracks of the current states are written: later layers win for the same target, and
// for the figure an upper layer overrides, by its weight, only the bones its clips pose.
//
// A state switch takes effect at once: GetCurrentState answers the new state from the moment the
// transition (or Play, CrossFade) starts; during a cross-fade the old state only lingers in the
// figure's pose, and its events, windows and scripts have ended. A state left before an event's
// time never fires that event.
//
// Activation: every child object with an "active" track in any clip of the controller is on
// exactly while a window of a current state's clip is open, and off otherwise. A window that a
// long step passes over entirely still switches its object on, until the next step, so that at
// least one frame (and the physics ticks in it) sees it.
//
// Events: a handler is registered by name and bound to a component's life; a destroyed component
// is not called. An event nobody handles logs a warning once per name. An event at the very end
// of a clip fires; a looping clip fires its events on every pass; events passed over by a long
// step fire in order. `speed` 0 freezes time, tracks and events; scripts still get OnStateUpdate
// and transitions on conditions still happen.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateScript.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class AnimationSystem;
class FigureRenderer;
class Tintable;

class Animator : public Component {
  public:
    // "No time given" for Play and CrossFade.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}
    ~Animator() override;

    // Sets (or replaces) the controller; the animator starts over in the default states. Called
    // from inside this animator's own callbacks, it takes effect after the current step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    float speed = 1.0f;  // multiplies the scaled frame time; negative counts as 0

    // ---- Parameters ---------------------------------------------------------------------
    // Ids are indices into the controller's parameters (-1 if unknown); cache them to skip the
    // name lookup. A wrong name or type logs a warning once and changes nothing.
    int ParameterId(std::string_view name) const;
    void SetTrigger(std::string_view name) { SetTrigger(Resolve(name, ParameterType::Trigger)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(Resolve(name, ParameterType::Trigger)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const {
        return IsTriggerSet(Resolve(name, ParameterType::Trigger));
    }
    bool IsTriggerSet(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(Resolve(name, ParameterType::Bool), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(Resolve(name, ParameterType::Bool)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) {
        SetFloat(Resolve(name, ParameterType::Float), value);
    }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(Resolve(name, ParameterType::Float)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) {
        SetInteger(Resolve(name, ParameterType::Int), value);
    }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(Resolve(name, ParameterType::Int)); }
    int GetInteger(int id) const;

    // ---- States -------------------------------------------------------------------------
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The state's index within `layer` (-1 if there is none), for the id overloads below.
    int StateId(std::string_view name, int layer = 0) const;

    // Plays a state at once. `layer` -1 means the first layer that has a state of this name.
    // Without a time, a state that is already current goes on undisturbed and another one starts
    // at 0; with a time, the state (re)starts there (normalized, 0.5 = half-way).
    void Play(std::string_view state, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateId, int layer, float normalizedTime = kNoTime);
    // Switches to a state while the figure fades over `normalizedDuration` of the current state's
    // length; the new state starts at `normalizedTimeOffset` (0 without one).
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = kNoTime);
    // Back to the default states with the parameters at their defaults and the layer weights as
    // authored; the current states get OnStateExit, the default ones OnStateEnter on the next step.
    // Track targets are looked up again.
    void Rebind();

    AnimatorStateInfo GetCurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The state fading out during a cross-fade (invalid otherwise), and the fade's progress 0..1.
    AnimatorStateInfo GetFadingState(int layer = 0) const;
    float GetTransitionProgress(int layer = 0) const;

    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // The first state script of type T on any state, for inspection.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& s : scripts_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }
    // The script instance attached at `index` of a state's "scripts" list.
    StateScript* GetStateScript(int layer, int state, int index = 0) const;

    // ---- Events -------------------------------------------------------------------------
    void AddEventHandler(std::string_view eventName, const Component& owner, EventHandler handler);
    void AddEventHandler(std::string_view eventName, const Component& owner, std::function<void()> handler);
    void RemoveEventHandlers(const Component& owner);

    // ---- Driving ------------------------------------------------------------------------
    // One animation step of `deltaTime` scaled seconds (before `speed`). The AnimationSystem calls it.
    void Advance(float deltaTime);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;

    struct LayerRuntime {
        int state = 0;
        double time = 0.0;  // normalized, unwrapped
        bool entered = false;
        bool startInclusive = true;  // events at exactly the start time are still due
        int fading = -1;
        double fadingTime = 0.0;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
        std::uint32_t generation = 0;  // bumped by every state switch
    };
    struct ParameterValue {
        bool b = false;  // bools and triggers
        float f = 0.0f;
        int i = 0;
    };
    struct Target {
        Ref<Object> object;
        Tintable* tint = nullptr;
        LifeToken tintLife;
    };
    struct Registration {
        std::string name;
        LifeToken owner;
        EventHandler handler;
    };

    void Bind();
    void ResolveTargets();
    void RebuildHandlers();
    void ResetParameters();
    void ResetLayers();
    int Resolve(std::string_view name, ParameterType type) const;
    bool CheckId(int id, ParameterType type) const;
    void WarnOnce(std::string message) const;
    int ResolveLayer(std::string_view state, int layer) const;

    const AnimatorState& StateDef(int layer, int state) const;
    const AnimationClip* ClipOf(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, int state, double time) const;

    void UpdateLayer(int layer, float deltaTime);
    const AnimatorTransition* ChooseTransition(int layer, double previous, double current,
                                               double& exitPoint) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void SwitchState(int layer, int state, double startTime, float fadeSeconds);
    void EnterState(int layer);
    void CallScripts(int layer, int state, const AnimatorStateInfo& info, int which);
    bool FireEvents(int layer, const AnimationClip& clip, double from, double to, bool includeStart);
    void Dispatch(const AnimationClip& clip, const ClipEvent& event, float seconds);
    void ApplyTracks();
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorController> pendingController_;
    bool created_ = false;
    bool bound_ = false;
    int advancing_ = 0;

    std::vector<ParameterValue> parameters_;
    std::vector<LayerRuntime> layers_;
    std::vector<std::unique_ptr<StateScript>> scripts_;
    std::vector<int> scriptStart_;  // per (layer, state) slot, then one past the end
    std::vector<int> stateSlot_;    // first slot of each layer

    std::vector<Target> targets_;
    std::vector<std::uint8_t> wanted_;
    // The flags last put on the targets, when putting them changed nothing else: while no object's
    // flag has changed since and the clips want the same, the targets are left as they are.
    std::vector<std::uint8_t> applied_;
    std::uint64_t appliedAtChanges_ = 0;
    bool appliedHolds_ = false;

    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<std::vector<Registration*>> handlers_;  // per controller event name
    std::vector<std::uint8_t> unhandledWarned_;
    int firing_ = 0;
    bool handlersDirty_ = false;

    Ref<FigureRenderer> renderer_;
    FigurePose curPose_, fadePose_;

    AnimationSystem* system_ = nullptr;
    int systemIndex_ = -1;
    mutable std::vector<std::string> warned_;
};

}  // namespace platform
