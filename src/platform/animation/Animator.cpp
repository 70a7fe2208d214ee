/*
 * Plays a controller on an object: for each layer it advances the current state, picks a
 * transition from the parameters, fires clip events and calls state scripts, then writes
 * activation, position, scale, tint and figure pose to the targets. Binding first turns the
 * controller into flat tables whose indices the stepping code relies on. Scripts and event
 * handlers may switch states, replace the controller or destroy the animator in mid-step; a
 * generation counter per layer, the life token and deferred changes let the step notice and stop.
 * State times are normalized, so 1 is one full length.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ClipSampling.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/animation/StateScriptRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Tintable.h"

namespace platform {
namespace {

enum ScriptCall { kEnter, kUpdate, kExit };

}  // namespace

// The system holds a raw pointer to this animator, so it must be withdrawn before the memory goes.
Animator::~Animator() {
    if (system_ != nullptr && systemIndex_ >= 0) system_->Unregister(*this);
}

// ---- Binding ----------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // During a step the scripts, clips and tables of the old controller are still in use further
    // up the call stack, so the new one is parked and Advance installs it at the end. If several
    // are set in one step, the last one wins.
    if (advancing_ > 0) {
        pendingController_ = std::move(controller);
        return;
    }
    controller_ = std::move(controller);
    bound_ = false;
    // Before creation the controller is just stored, and OnCreate does the binding.
    if (created_) Bind();
}

void Animator::OnCreate() {
    created_ = true;
    if (!bound_) Bind();
}

void Animator::OnEnable() {
    if (system_ == nullptr) system_ = world().GetSystem<AnimationSystem>();
    if (system_ == nullptr) {
        Log::Warning("animator on \"{}\": the world has no AnimationSystem, so it will not play",
                     object().name);
        return;
    }
    system_->Register(*this);
}

void Animator::OnDisable() {
    if (system_ != nullptr) system_->Unregister(*this);
}

// Rebuilds the runtime tables from the controller; parameter values and layer states start afresh,
// while event registrations survive. The scripts of all states lie in one flat list. stateSlot_
// gives the slot of a layer's first state and scriptStart_ gives the first script of a slot. With
// layers of 3 and 2 states stateSlot_ is {0, 3}, so state 1 of layer 1 has slot 4 and owns the
// scripts from scriptStart_[4] up to, but not including, scriptStart_[5].
void Animator::Bind() {
    bound_ = true;
    scripts_.clear();
    scriptStart_.clear();
    stateSlot_.clear();
    layers_.clear();
    parameters_.clear();
    targets_.clear();
    wanted_.clear();
    handlers_.clear();
    unhandledWarned_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;

    parameters_.resize(c.parameters.size());
    layers_.resize(c.layers.size());
    for (std::size_t l = 0; l < c.layers.size(); ++l) {
        stateSlot_.push_back(static_cast<int>(scriptStart_.size()));
        for (const AnimatorState& state : c.layers[l].states) {
            scriptStart_.push_back(static_cast<int>(scripts_.size()));
            for (const std::string& name : state.scripts) {
                auto script = StateScriptRegistry::Create(name);
                if (!script) {
                    Log::Warning(
                        "animator on \"{}\": state script \"{}\" is not registered; state \"{}\" runs "
                        "without it",
                        object().name, name, state.name);
                    // The skipped script takes no place in the list, so later scripts of this
                    // state move down by one index.
                    continue;
                }
                scripts_.push_back(std::move(script));
            }
        }
    }
    // Closing entry: the end of a state's scripts is read from the next slot, and the last state
    // needs one too.
    scriptStart_.push_back(static_cast<int>(scripts_.size()));
    ResetParameters();
    ResetLayers();
    ResolveTargets();
    wanted_.assign(c.targets.size(), 0);
    unhandledWarned_.assign(c.eventNames.size(), 0);
    RebuildHandlers();

    if (c.figure) {
        curPose_ = c.figure->MakePose();
        fadePose_ = c.figure->MakePose();
    }
    renderer_ = GetComponent<FigureRenderer>();
    if (FigureRenderer* r = renderer_.Get(); r != nullptr && c.figure) {
        // A renderer without a figure adopts the controller's. One that already shows a different
        // figure is let go, because pose channels are matched by index and would land on the wrong
        // parts.
        if (r->figure.definition() == nullptr) r->figure.SetDefinition(c.figure);
        if (r->figure.definition() != c.figure.get()) {
            Log::Warning(
                "animator on \"{}\": the figure renderer shows another figure than controller \"{}\"; "
                "it will not be posed",
                object().name, c.name);
            renderer_ = nullptr;
        }
    }
}

// Makes one entry per controller target, in the same order, even when the child is not found;
// tracks address targets by index, so leaving one out would shift the rest. The path "." means the
// animator's own object.
void Animator::ResolveTargets() {
    appliedHolds_ = false;  // new targets: their flags are looked at again
    targets_.clear();
    if (!controller_) return;
    for (const std::string& path : controller_->targets) {
        Target target;
        Object* o = path == "." ? &object() : object().FindChild(path);
        if (o == nullptr) {
            Log::Warning("animator on \"{}\": child \"{}\" animated by controller \"{}\" was not found",
                         object().name, path, controller_->name);
        } else {
            target.object = o;
            target.tint = o->GetComponent<Tintable>();
            // The tint is a plain interface pointer, so the life token of the component behind it
            // is kept to tell later whether the pointer may still be used.
            if (auto* component = dynamic_cast<Component*>(target.tint)) target.tintLife = component->Life();
        }
        targets_.push_back(std::move(target));
    }
}

void Animator::ResetParameters() {
    const auto& defs = controller_->parameters;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        parameters_[i] = ParameterValue{defs[i].defaultBool, defs[i].defaultFloat, defs[i].defaultInt};
    }
}

void Animator::ResetLayers() {
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        LayerRuntime& lr = layers_[l];
        // The generation is carried over the wipe and raised, so that a caller comparing it with
        // an earlier value sees that the layer changed. The fresh entry is not marked entered,
        // which makes the next Advance enter the default state.
        const std::uint32_t generation = lr.generation + 1;
        lr = LayerRuntime{};
        lr.generation = generation;
        lr.state = controller_->layers[l].defaultState;
        lr.weight = l == 0 ? 1.0f : controller_->layers[l].defaultWeight;
    }
}

// Returns to the default parameters, states and targets without recreating the scripts. States
// that were entered get their exit calls first, while the layers still hold their old state and
// time.
void Animator::Rebind() {
    if (!controller_) return;
    for (int l = 0; l < layerCount(); ++l) {
        LayerRuntime& lr = layers_[static_cast<std::size_t>(l)];
        if (!lr.entered) continue;
        // Cleared before the exit scripts run, so a switch made by such a script does not call the
        // exit a second time.
        lr.entered = false;
        ++lr.generation;
        CallScripts(l, lr.state, MakeInfo(l, lr.state, lr.time), kExit);
    }
    ResetParameters();
    ResetLayers();
    ResolveTargets();
}

// ---- Parameters -------------------------------------------------------------------------------

void Animator::WarnOnce(std::string message) const {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    Log::Warning("{}", message);
    warned_.push_back(std::move(message));
}

int Animator::ParameterId(std::string_view name) const {
    return controller_ ? controller_->FindParameter(name) : -1;
}

// Gives -1 for an unknown name or a parameter of another type, with one warning per distinct
// message. The setters and getters by id treat -1 as no parameter, so a wrong name changes
// nothing.
int Animator::Resolve(std::string_view name, ParameterType type) const {
    int id = ParameterId(name);
    if (id < 0) {
        WarnOnce(fmt::format("animator on \"{}\": no parameter \"{}\"", object().name, name));
        return -1;
    }
    ParameterType actual = controller_->parameters[static_cast<std::size_t>(id)].type;
    if (actual != type) {
        WarnOnce(fmt::format("animator on \"{}\": parameter \"{}\" is a {}, not a {}", object().name, name,
                             ParameterTypeName(actual), ParameterTypeName(type)));
        return -1;
    }
    return id;
}

// The range is tested against the bound values first, so an animator that has none returns before
// the controller is touched. A mismatch is silent: setters do nothing, getters give false or zero.
bool Animator::CheckId(int id, ParameterType type) const {
    if (id < 0 || static_cast<std::size_t>(id) >= parameters_.size()) return false;
    return controller_->parameters[static_cast<std::size_t>(id)].type == type;
}

void Animator::SetTrigger(int id) {
    // Triggers share the field b with bools. A set trigger stays pending until a transition that
    // names it in its conditions is taken, or until it is reset.
    if (CheckId(id, ParameterType::Trigger)) parameters_[static_cast<std::size_t>(id)].b = true;
}
void Animator::ResetTrigger(int id) {
    if (CheckId(id, ParameterType::Trigger)) parameters_[static_cast<std::size_t>(id)].b = false;
}
bool Animator::IsTriggerSet(int id) const {
    return CheckId(id, ParameterType::Trigger) && parameters_[static_cast<std::size_t>(id)].b;
}
void Animator::SetBool(int id, bool value) {
    if (CheckId(id, ParameterType::Bool)) parameters_[static_cast<std::size_t>(id)].b = value;
}
bool Animator::GetBool(int id) const {
    return CheckId(id, ParameterType::Bool) && parameters_[static_cast<std::size_t>(id)].b;
}
void Animator::SetFloat(int id, float value) {
    if (CheckId(id, ParameterType::Float)) parameters_[static_cast<std::size_t>(id)].f = value;
}
float Animator::GetFloat(int id) const {
    return CheckId(id, ParameterType::Float) ? parameters_[static_cast<std::size_t>(id)].f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (CheckId(id, ParameterType::Int)) parameters_[static_cast<std::size_t>(id)].i = value;
}
int Animator::GetInteger(int id) const {
    return CheckId(id, ParameterType::Int) ? parameters_[static_cast<std::size_t>(id)].i : 0;
}

// ---- States -----------------------------------------------------------------------------------

const AnimatorState& Animator::StateDef(int layer, int state) const {
    return controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    const int clip = StateDef(layer, state).clip;
    return clip < 0 ? nullptr : &controller_->clips[static_cast<std::size_t>(clip)];
}

// The time passed in is normalized and may exceed 1: 1.5 is halfway through the second round of a
// looping clip. A state without a clip reports a length of 1 second.
AnimatorStateInfo Animator::MakeInfo(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return info;
    const AnimatorState& s = StateDef(layer, state);
    const AnimationClip* clip = ClipOf(layer, state);
    info.layer = layer;
    info.stateIndex = state;
    info.nameHash = s.nameHash;
    info.name = s.name;
    info.normalizedTime = static_cast<float>(time);
    info.length = clip ? clip->length : 1.0f;
    info.speed = s.speed;
    info.loop = clip && clip->loop;
    info.timings = s.timings;
    return info;
}

int Animator::StateId(std::string_view name, int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return -1;
    return controller_->layers[static_cast<std::size_t>(layer)].FindState(name);
}

// A negative layer means the layer is searched for by the state's name. The result -1 makes
// StateId fail as well, so callers test just the state.
int Animator::ResolveLayer(std::string_view state, int layer) const {
    if (!controller_) return -1;
    if (layer < 0) return controller_->FindLayerOfState(state);
    return layer < layerCount() ? layer : -1;
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    return MakeInfo(layer, lr.state, lr.time);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fading >= 0;
}

AnimatorStateInfo Animator::GetFadingState(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    return MakeInfo(layer, lr.fading, lr.fadingTime);
}

float Animator::GetTransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0.0f;
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    // No division by zero can occur here: SwitchState starts a fade only with a duration above
    // zero. A fade of 0.4 s that has run 0.1 s gives 0.25.
    return std::clamp(lr.fadeElapsed / lr.fadeDuration, 0.0f, 1.0f);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always weighs 1
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

// The index counts the scripts actually created for the state, so names that were not registered
// are not part of it.
StateScript* Animator::GetStateScript(int layer, int state, int index) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return nullptr;
    const std::size_t slot = static_cast<std::size_t>(stateSlot_[static_cast<std::size_t>(layer)] + state);
    if (slot + 1 >= scriptStart_.size()) return nullptr;
    const int begin = scriptStart_[slot], end = scriptStart_[slot + 1];
    if (index < 0 || begin + index >= end) return nullptr;
    return scripts_[static_cast<std::size_t>(begin + index)].get();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int l = ResolveLayer(state, layer);
    const int s = StateId(state, l);
    if (s < 0) {
        WarnOnce(fmt::format("animator on \"{}\": no state \"{}\" to play (layer {})", object().name, state,
                             layer));
        return;
    }
    Play(s, l, normalizedTime);
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= layerCount() || stateId < 0 ||
        static_cast<std::size_t>(stateId) >=
            controller_->layers[static_cast<std::size_t>(layer)].states.size()) {
        return;
    }
    LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    // Without a given time, playing the state that is already current leaves it running. An
    // explicit time, even 0, restarts it with exit and enter calls.
    if (normalizedTime == kNoTime) {
        if (lr.state == stateId) return;
        normalizedTime = 0.0f;
    }
    SwitchState(layer, stateId, std::max(0.0f, normalizedTime), 0.0f);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    const int l = ResolveLayer(state, layer);
    const int s = StateId(state, l);
    if (s < 0) {
        WarnOnce(fmt::format("animator on \"{}\": no state \"{}\" to cross-fade to (layer {})", object().name,
                             state, layer));
        return;
    }
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(l)];
    // The duration is a fraction of the length of the state being left: 0.25 of a 2 second state
    // fades for 0.5 seconds.
    const float seconds = std::max(0.0f, normalizedDuration) * controller_->StateLength(l, lr.state);
    const float offset = normalizedTimeOffset == kNoTime ? 0.0f : std::max(0.0f, normalizedTimeOffset);
    SwitchState(l, s, offset, seconds);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float normalizedTimeOffset) {
    const int l = ResolveLayer(state, layer);
    const int s = StateId(state, l);
    if (s < 0) {
        WarnOnce(fmt::format("animator on \"{}\": no state \"{}\" to cross-fade to (layer {})", object().name,
                             state, layer));
        return;
    }
    const float offset = normalizedTimeOffset == kNoTime ? 0.0f : std::max(0.0f, normalizedTimeOffset);
    SwitchState(l, s, offset, std::max(0.0f, seconds));
}

// The one path by which a layer changes state, for Play, the cross-fades and the transitions. The
// layer's data is completely rewritten before any script runs, so a script that switches again
// starts from a consistent layer. The old state's exit comes first, then the new state's enter. A
// fade already in progress is dropped, and a new one blends from the state being left.
void Animator::SwitchState(int layer, int state, double startTime, float fadeSeconds) {
    LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    const int old = lr.state;
    const bool wasEntered = lr.entered;
    // Taken before the layer is overwritten, since exit scripts must see the old state at the time
    // it had reached.
    const AnimatorStateInfo oldInfo = MakeInfo(layer, old, lr.time);
    // A state that was not entered has not been played yet, so there is nothing to fade from.
    if (fadeSeconds > 0.0f && wasEntered) {
        lr.fading = old;
        lr.fadingTime = lr.time;
        lr.fadeElapsed = 0.0f;
        lr.fadeDuration = fadeSeconds;
    } else {
        lr.fading = -1;
    }
    lr.state = state;
    lr.time = startTime;
    // Stays false until EnterState. If an exit script switches again, the state set here is left
    // without an exit call, as it had no enter call.
    lr.entered = false;
    lr.startInclusive = true;
    const std::uint32_t generation = ++lr.generation;
    const LifeToken life = Life();
    if (wasEntered) CallScripts(layer, old, oldInfo, kExit);
    // An exit script may have switched the layer itself; then that switch stands.
    if (!life->alive || lr.generation != generation) return;
    EnterState(layer);
}

void Animator::EnterState(int layer) {
    LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    // Set before the scripts run, so that a switch made inside an enter script counts as leaving
    // an entered state and calls its exits.
    lr.entered = true;
    lr.startInclusive = true;
    CallScripts(layer, lr.state, MakeInfo(layer, lr.state, lr.time), kEnter);
}

// Calls one kind of callback on the state's scripts in their listed order. The info is a snapshot,
// so later scripts see the same values even if an earlier one switched the layer.
void Animator::CallScripts(int layer, int state, const AnimatorStateInfo& info, int which) {
    const std::size_t slot = static_cast<std::size_t>(stateSlot_[static_cast<std::size_t>(layer)] + state);
    const int begin = scriptStart_[slot], end = scriptStart_[slot + 1];
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    const std::uint32_t generation = lr.generation;
    const LifeToken life = Life();
    for (int i = begin; i < end; ++i) {
        StateScript& script = *scripts_[static_cast<std::size_t>(i)];
        switch (which) {
            case kEnter:
                script.OnStateEnter(*this, info, layer);
                break;
            case kUpdate:
                script.OnStateUpdate(*this, info, layer);
                break;
            default:
                script.OnStateExit(*this, info, layer);
                break;
        }
        // A script may destroy the animator, so the token, held in a local, is checked before any
        // member is read again.
        if (!life->alive) return;
        // Once a script switched the state, the others of an entered or updated state are moot;
        // every exit still runs, as the state was left.
        if (which != kExit && lr.generation != generation) return;
    }
}

// ---- Stepping ---------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    // One step: each layer in turn is entered if need be and updated, then the tracks are written
    // once from the final states. Parameters changed by a lower layer's scripts or events already
    // count for the layers above it in the same step.
    if (!controller_ || layers_.empty()) return;
    const LifeToken life = Life();
    // Negative time or speed is treated as zero, so playback can pause but not run backwards this
    // way.
    const float dt = std::max(0.0f, deltaTime) * std::max(0.0f, speed);
    ++advancing_;
    // Activation wishes are collected anew in each step; a target that no window asks for is
    // switched off in ApplyTracks.
    std::fill(wanted_.begin(), wanted_.end(), std::uint8_t{0});
    for (int l = 0; l < layerCount() && life->alive; ++l) {
        // Covers the default states after binding or Rebind, whose enter scripts wait until the
        // first step.
        if (!layers_[static_cast<std::size_t>(l)].entered) EnterState(l);
        if (life->alive) UpdateLayer(l, dt);
    }
    if (life->alive) ApplyTracks();
    --advancing_;
    // The tables are no longer in use once the outermost step has ended, so the parked controller
    // can be bound now.
    if (life->alive && advancing_ == 0 && pendingController_) {
        auto next = std::move(pendingController_);
        SetController(std::move(next));
    }
}

void Animator::UpdateLayer(int layer, float dt) {
    LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    const std::uint32_t generation = lr.generation;
    const LifeToken life = Life();
    const float length = controller_->StateLength(layer, lr.state);
    const double previous = lr.time;
    // Seconds are turned into normalized time: with dt 0.1, speed 1.5 and a length of 0.5 the
    // state moves on by 0.3.
    const double current = previous + static_cast<double>(dt) * StateDef(layer, lr.state).speed / length;
    // The state fading out keeps moving so that its pose does not freeze, but it fires no events
    // and gets no update calls. A fade that ends here already frees the state's own transitions in
    // this step.
    if (lr.fading >= 0) {
        lr.fadingTime += static_cast<double>(dt) * StateDef(layer, lr.fading).speed /
                         controller_->StateLength(layer, lr.fading);
        lr.fadeElapsed += dt;
        if (lr.fadeElapsed >= lr.fadeDuration) lr.fading = -1;
    }

    // The transition is chosen before events and scripts run, so parameters they set affect this
    // layer's next step. A transition with an exit time may pull end back from current: if current
    // is 0.95 and the exit point 0.9, events after 0.9 do not fire, and the rest of the step is
    // not passed on to the next state.
    double end = current;
    const AnimatorTransition* chosen = ChooseTransition(layer, previous, current, end);
    lr.time = end;
    if (const AnimationClip* clip = ClipOf(layer, lr.state)) {
        for (const ActivationTrack& track : clip->active) {
            // The whole stretch of the step is tested, not just its end, so a window shorter than
            // a frame still switches its target on for that frame.
            if (WindowTouched(track, *clip, previous, end))
                wanted_[static_cast<std::size_t>(track.target)] = 1;
        }
        // False means that a handler switched this layer or destroyed the animator; the update
        // calls and the chosen transition then belong to a state that is gone.
        if (!FireEvents(layer, *clip, previous, end, lr.startInclusive)) return;
    }
    // From the second step on, the start of the range is left out, because the step that ended
    // there has covered it. Otherwise an event on the boundary would fire twice.
    lr.startInclusive = false;
    CallScripts(layer, lr.state, MakeInfo(layer, lr.state, lr.time), kUpdate);
    if (!life->alive || lr.generation != generation || chosen == nullptr) return;

    // Triggers are used up only when the transition is really taken; if a script switched first,
    // they stay pending. It happens before the switch, so a trigger set again by an exit or enter
    // script is kept for a later step.
    ConsumeTriggers(*chosen);
    // A fixed duration is in seconds, any other is a fraction of the length of the state being
    // left: 0.25 of 2 seconds gives 0.5.
    const float fade = chosen->fixedDuration ? chosen->duration : chosen->duration * length;
    SwitchState(layer, chosen->destination, chosen->offset, fade);
}

const AnimatorTransition* Animator::ChooseTransition(int layer, double previous, double current,
                                                     double& exitPoint) const {
    // The first passing transition in list order wins, and those from any state go before the
    // state's own. exitPoint is written only for a passing transition with an exit time; otherwise
    // the caller's value stands.
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    const AnimatorLayer& def = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimationClip* clip = ClipOf(layer, lr.state);
    const bool loop = clip && clip->loop;
    auto passes = [&](const AnimatorTransition& t) {
        // A gate of 0 or more names a parameter whose b must be true, which rejects the transition
        // before its conditions are walked.
        if (t.gate >= 0 && !parameters_[static_cast<std::size_t>(t.gate)].b) return false;
        if (!ConditionsHold(t)) return false;
        if (!t.hasExitTime) return true;
        double point = current;
        if (!ExitTimeReached(previous, current, t.exitTime, loop, point)) return false;
        exitPoint = point;
        return true;
    };
    for (const AnimatorTransition& t : def.anyState) {
        // Without this test a bool that stays true would restart its own destination again and
        // again.
        if (t.destination == lr.state && !t.canTransitionToSelf) continue;
        if (passes(t)) return &t;
    }
    // While a fade runs, only the transitions from any state may interrupt it.
    if (lr.fading >= 0) return nullptr;
    for (const AnimatorTransition& t : StateDef(layer, lr.state).transitions) {
        if (passes(t)) return &t;
    }
    return nullptr;
}

// The conditions are joined by "and"; an empty list holds at once, leaving just the gate and the
// exit time to decide.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const ParameterValue& v = parameters_[static_cast<std::size_t>(c.parameter)];
        const ParameterType type = controller_->parameters[static_cast<std::size_t>(c.parameter)].type;
        bool holds = false;
        if (type == ParameterType::Trigger || type == ParameterType::Bool) {
            // For bools and triggers any mode other than IfNot asks for true.
            holds = c.mode == ConditionMode::IfNot ? !v.b : v.b;
        } else {
            // Both number types are compared as doubles, which hold each 32-bit integer exactly; a
            // float would turn 16777217 into 16777216.
            const double x =
                type == ParameterType::Float ? static_cast<double>(v.f) : static_cast<double>(v.i);
            const double y = c.threshold;
            switch (c.mode) {
                case ConditionMode::Greater:
                    holds = x > y;
                    break;
                case ConditionMode::Less:
                    holds = x < y;
                    break;
                case ConditionMode::Equals:
                    holds = x == y;
                    break;
                case ConditionMode::NotEquals:
                    holds = x != y;
                    break;
                // A mode meant for bools does not hold on a number, so such a transition does not
                // pass.
                default:
                    break;
            }
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const TransitionCondition& c : t.conditions) {
        if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
            parameters_[static_cast<std::size_t>(c.parameter)].b = false;
        }
    }
}

// ---- Events -----------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string_view eventName, const Component& owner, EventHandler handler) {
    // The registration keeps the owner's life token, so a handler falls silent when its owner
    // dies, without being removed. It is allocated on its own because handlers_ stores raw
    // pointers, which must survive growth of the vector.
    registrations_.push_back(std::make_unique<Registration>(
        Registration{std::string(eventName), owner.Life(), std::move(handler)}));
    // While an event is being delivered its handler list is being walked, so the rebuild waits for
    // Dispatch to finish. A handler added now first hears a later event.
    if (firing_ > 0) {
        handlersDirty_ = true;
    } else {
        RebuildHandlers();
    }
}

void Animator::AddEventHandler(std::string_view eventName, const Component& owner,
                               std::function<void()> handler) {
    AddEventHandler(eventName, owner, EventHandler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void Animator::RemoveEventHandlers(const Component& owner) {
    for (auto& r : registrations_) {
        // Clearing the owner silences the handler at once, even in the middle of a delivery, while
        // the function object lives on until the rebuild. A handler may therefore remove itself
        // while it runs.
        if (r->owner == owner.Life()) r->owner = nullptr;
    }
    if (firing_ > 0) {
        handlersDirty_ = true;
    } else {
        RebuildHandlers();
    }
}

// Drops registrations without a living owner, then groups the others by event index in the order
// they were added. Those whose event this controller lacks are kept, as a later controller may
// have it.
void Animator::RebuildHandlers() {
    handlersDirty_ = false;
    std::erase_if(registrations_, [](const auto& r) { return !r->owner || !r->owner->alive; });
    handlers_.clear();
    if (!controller_) return;
    handlers_.resize(controller_->eventNames.size());
    for (auto& r : registrations_) {
        const int index = controller_->FindEvent(r->name);
        if (index >= 0) handlers_[static_cast<std::size_t>(index)].push_back(r.get());
    }
}

bool Animator::FireEvents(int layer, const AnimationClip& clip, double from, double to, bool includeStart) {
    const LayerRuntime& lr = layers_[static_cast<std::size_t>(layer)];
    const std::uint32_t generation = lr.generation;
    const LifeToken life = Life();
    bool stillHere = true;
    ForEachEventInRange(clip, from, to, includeStart, [&](const ClipEvent& e, double seconds) {
        Dispatch(clip, e, static_cast<float>(seconds));
        // Checked after each event: returning false ends the walk, so the remaining events of a
        // state that was left do not fire.
        stillHere = life->alive && lr.generation == generation;
        return stillHere;
    });
    return stillHere;
}

void Animator::Dispatch(const AnimationClip& clip, const ClipEvent& e, float seconds) {
    const std::size_t index = static_cast<std::size_t>(e.name);
    AnimationEvent event{controller_->eventNames[index],
                         clip.name,
                         seconds,
                         e.intParameter,
                         e.floatParameter,
                         e.stringParameter};
    bool handled = false;
    ++firing_;
    const auto& list = handlers_[index];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Registration* r = list[i];
        // Owners can die or be removed during this very loop, as the list is not rebuilt until it
        // ends.
        if (!r->owner || !r->owner->alive) continue;
        handled = true;
        r->handler(event);
        if (IsDestroyed()) break;
    }
    --firing_;
    // One warning per event name until the next binding. Handlers skipped above do not count as
    // handling it.
    if (!handled && !unhandledWarned_[index]) {
        unhandledWarned_[index] = 1;
        Log::Warning("animator on \"{}\": event \"{}\" of clip \"{}\" has no handler", object().name,
                     event.name, clip.name);
    }
    // A handler can cause a further event to be delivered; only the outermost delivery may replace
    // the lists.
    if (firing_ == 0 && handlersDirty_) RebuildHandlers();
}

// ---- Tracks -----------------------------------------------------------------------------------

void Animator::ApplyTracks() {
    const AnimatorController& c = *controller_;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRuntime& lr = layers_[static_cast<std::size_t>(l)];
        if (const AnimationClip* clip = ClipOf(l, lr.state)) {
            for (const ActivationTrack& track : clip->active) {
                // Looks once more at the time each layer ended on, since a state switched to
                // during this step has not had its windows tested yet. The wishes of the layers
                // add up: one is enough to keep a target on.
                if (WindowTouched(track, *clip, lr.time, lr.time))
                    wanted_[static_cast<std::size_t>(track.target)] = 1;
            }
        }
    }
    // The walk over the targets is skipped if the last one left them as wanted, the wishes are the
    // same and no object has been switched on or off since.
    const bool unchanged =
        appliedHolds_ && appliedAtChanges_ == Object::ActiveChanges() && applied_ == wanted_;
    if (!unchanged) {
        const LifeToken life = Life();
        const std::uint64_t before = Object::ActiveChanges();
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            // Targets that the controller does not mark as activated keep whatever state other
            // code gave them.
            if (!c.activated[i]) continue;
            Object* o = targets_[i].object.Get();
            const bool on = wanted_[i] != 0;
            if (o != nullptr && o->activeSelf() != on) {
                o->SetActive(on);
                if (!life->alive) return;
            }
        }
        // Only a pass that changed nothing (its own flags or, through callbacks, others') is known to
        // leave every target as wanted; after any change the next frame looks again.
        appliedHolds_ = Object::ActiveChanges() == before;
        appliedAtChanges_ = before;
        applied_ = wanted_;
    }
    // Layers write in ascending order, so on a shared target the highest one wins. These values
    // come from the current state alone: they jump when a fade begins, and just the figure pose is
    // blended.
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRuntime& lr = layers_[static_cast<std::size_t>(l)];
        const AnimationClip* clip = ClipOf(l, lr.state);
        if (clip == nullptr) continue;
        const double seconds = ClipSeconds(*clip, lr.time);
        for (const Vec2Track& track : clip->position) {
            if (Object* o = targets_[static_cast<std::size_t>(track.target)].object.Get()) {
                o->transform.localPosition = SampleKeys(track.keys, seconds);
            }
        }
        for (const Vec2Track& track : clip->scale) {
            if (Object* o = targets_[static_cast<std::size_t>(track.target)].object.Get()) {
                o->transform.localScale = SampleKeys(track.keys, seconds);
            }
        }
        for (const ColorTrack& track : clip->color) {
            const Target& target = targets_[static_cast<std::size_t>(track.target)];
            if (target.tint == nullptr || !target.object.Get() ||
                (target.tintLife && !target.tintLife->alive))
                continue;
            Color value = SampleKeys(track.keys, seconds);
            // Keeps the colour that other code gave the target and replaces just its opacity.
            if (track.alphaOnly) value = target.tint->GetTint().WithAlpha(value.a);
            target.tint->SetTint(value);
        }
    }
    ApplyPose();
}

// Builds the figure's pose from the bottom layer up. Inside a layer the outgoing and current clips
// are blended by the progress of the fade, and the result is then mixed over the layers below by
// the layer's weight. This is done channel by channel, so a layer changes just those channels that
// its clips' masks name.
void Animator::ApplyPose() {
    FigureRenderer* renderer = renderer_.Get();
    if (renderer == nullptr || !controller_->figure) return;
    const FigureDef& figure = *controller_->figure;
    FigurePose& out = renderer->figure.pose();
    out.Clear();
    const std::size_t channels = out.channels.size();
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRuntime& lr = layers_[static_cast<std::size_t>(l)];
        const float weight = l == 0 ? 1.0f : lr.weight;
        if (weight <= 0.0f) continue;
        const AnimationClip* current = ClipOf(l, lr.state);
        // A clip without pose keys counts as no clip, so its layer lets the layers below show
        // through.
        if (current != nullptr && current->pose.empty()) current = nullptr;
        const bool fading = lr.fading >= 0;
        const AnimationClip* fadingClip = fading ? ClipOf(l, lr.fading) : nullptr;
        if (fadingClip != nullptr && fadingClip->pose.empty()) fadingClip = nullptr;
        if (current == nullptr && fadingClip == nullptr) continue;
        if (current) SamplePose(*current, figure, ClipSeconds(*current, lr.time), curPose_);
        if (fadingClip) SamplePose(*fadingClip, figure, ClipSeconds(*fadingClip, lr.fadingTime), fadePose_);
        const float blend = fading ? std::clamp(lr.fadeElapsed / lr.fadeDuration, 0.0f, 1.0f) : 1.0f;
        for (std::size_t ch = 0; ch < channels; ++ch) {
            const bool byCurrent = current != nullptr && current->poseMask[ch];
            const bool byFading = fadingClip != nullptr && fadingClip->poseMask[ch];
            if (!byCurrent && !byFading) continue;
            const float below = out.channels[ch];
            // Where just one of the two clips drives the channel, the value from the layers below
            // stands in for the other, so the channel glides in or out instead of jumping.
            float value = byCurrent ? curPose_.channels[ch] : below;
            if (fading) {
                const float from = byFading ? fadePose_.channels[ch] : below;
                // Fading from 10 to 30 at a blend of 0.25 gives 15. With 5 below and a layer
                // weight of 0.5, the channel ends at 5 + (15 - 5) * 0.5 = 10.
                value = from + (value - from) * blend;
            }
            out.channels[ch] = below + (value - below) * weight;
            out.posed[ch] = 1;
        }
    }
}

}  // namespace platform
