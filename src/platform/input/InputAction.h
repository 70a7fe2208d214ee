#pragma once
// An input action: a named thing the player does, fed by its bindings, reporting phases.
//
// Phases by action type (actuation = how far the driving control is from rest; a button is pressed
// from the press point, 0.5, on and released below 0.75 × the press point):
//   Button       pressed: started, then performed at once; released: canceled.
//                With "Hold": pressed: started; still pressed after the hold time (0.4 s of real
//                time by default): performed; released, before or after: canceled.
//   Value        leaves rest: started, then performed; every later change: performed; back at
//                rest: canceled. The binding with the largest actuation drives the action.
//   PassThrough  every change of any bound control: performed, with that control's value; no
//                started, and canceled only when the action is disabled.
// Disabling an action that is in progress reports canceled. With the initial state check, an
// action reports a control already actuated when it is enabled (at the next input update);
// without it, a control held while the action is enabled is ignored until it is released.

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSettings.h"
#include "platform/input/InputValue.h"
#include "platform/input/Notifier.h"

namespace platform {

class InputAction;
class InputActionMap;
class InputDevice;

enum class ActionType { Value, Button, PassThrough };
enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

std::string_view PhaseName(ActionPhase phase);

// What a phase callback is told.
struct CallbackContext {
    InputAction* action = nullptr;
    ActionPhase phase = ActionPhase::Waiting;
    // The device and control (index in the device's layout) that drove this phase; none for a
    // cancel caused by disabling.
    const InputDevice* device = nullptr;
    int control = -1;
    ControlKind kind = ControlKind::Button;
    InputValue value{};
    // Real time (Time::unscaledTime) of this phase, and of the action's start.
    double time = 0.0;
    double startTime = 0.0;
    // Name of the interaction that drives the action ("Hold"), empty for none.
    std::string_view interaction;

    bool started() const { return phase == ActionPhase::Started; }
    bool performed() const { return phase == ActionPhase::Performed; }
    bool canceled() const { return phase == ActionPhase::Canceled; }
    // Seconds between the action's start and this phase (how long a Hold was held).
    double duration() const { return time - startTime; }
    // "<Gamepad>/buttonSouth"; empty without a control.
    std::string ControlPath() const;

    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const {
        return Magnitude(kind, value) >= InputSettings::defaultButtonPressPoint;
    }
};

template <>
inline float CallbackContext::ReadValue<float>() const {
    return kind == ControlKind::Button || kind == ControlKind::Axis ? value.x : Magnitude(kind, value);
}
template <>
inline Vec2 CallbackContext::ReadValue<Vec2>() const {
    return value.AsVec2();
}
template <>
inline bool CallbackContext::ReadValue<bool>() const {
    return ReadValueAsButton();
}
template <>
inline InputValue CallbackContext::ReadValue<InputValue>() const {
    return value;
}

using ActionCallback = Notifier<const CallbackContext&>;

// "Hold" or "Hold(duration=0.6,pressPoint=0.3)"; the empty string for none.
struct InteractionSetup {
    bool hold = false;
    float holdTime = InputSettings::defaultHoldTime;
    float pressPoint = InputSettings::defaultButtonPressPoint;
};
// Parses an interaction list; unknown interactions or parameters are an error (a definition bug).
InteractionSetup ParseInteractions(std::string_view interactions, std::string& error);

class InputAction {
  public:
    // What drives the action at a given moment.
    struct Sample {
        InputValue value{};
        float actuation = 0.0f;
        ControlKind kind = ControlKind::Button;
        const InputDevice* device = nullptr;
        int control = -1;
    };

    InputAction(InputActionMap& map, std::string name, ActionType type, std::string expectedControlType,
                std::string interactions, bool initialStateCheck, std::string id);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    ActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    const std::string& interactions() const { return interactions_; }
    bool initialStateCheck() const { return initialStateCheck_; }
    InputActionMap& actionMap() const { return *map_; }

    ActionCallback started;
    ActionCallback performed;
    ActionCallback canceled;

    void Enable();
    void Disable();
    bool enabled() const { return phase_ != ActionPhase::Disabled; }
    ActionPhase phase() const { return phase_; }
    bool inProgress() const { return phase_ == ActionPhase::Started || phase_ == ActionPhase::Performed; }
    // The pressed state of a Button action (or of any action read as a button).
    bool IsPressed() const { return inProgress() && current_.actuation >= pressPoint_; }

    // The current value while the action is in progress (or the last pass-through value), else rest.
    template <class T>
    T ReadValue() const;
    // Seconds of real time since the action started (0 when it is not in progress).
    double ElapsedSinceStart(double now) const { return inProgress() ? now - startTime_ : 0.0; }

  private:
    friend class InputActionMap;

    // Called by the map: a new sample after a control change; the time-driven part (Hold); the
    // work done when enabling and disabling.
    void Drive(const Sample& sample, double now);
    void Update(double now);
    void OnEnabled(const Sample& current);
    void RunInitialCheck(const Sample& current, double now);
    bool holdPending() const { return setup_.hold && phase_ == ActionPhase::Started; }
    bool wantsInitialCheck() const { return initialCheckPending_; }

    void Fire(ActionCallback& callback, ActionPhase phase, const Sample& s, double now);
    void Cancel(double now, bool disabling);

    InputActionMap* map_;
    std::string name_;
    std::string id_;
    ActionType type_;
    std::string expectedControlType_;
    std::string interactions_;
    bool initialStateCheck_;
    InteractionSetup setup_;
    float pressPoint_;

    ActionPhase phase_ = ActionPhase::Disabled;
    Sample current_{};
    double startTime_ = 0.0;
    bool ignoreUntilReleased_ = false;
    bool initialCheckPending_ = false;
};

template <>
inline float InputAction::ReadValue<float>() const {
    if (!inProgress()) return 0.0f;
    return current_.kind == ControlKind::Button || current_.kind == ControlKind::Axis
               ? current_.value.x
               : Magnitude(current_.kind, current_.value);
}
template <>
inline Vec2 InputAction::ReadValue<Vec2>() const {
    return inProgress() ? current_.value.AsVec2() : Vec2{};
}
template <>
inline bool InputAction::ReadValue<bool>() const {
    return IsPressed();
}
template <>
inline InputValue InputAction::ReadValue<InputValue>() const {
    return inProgress() ? current_.value : InputValue{};
}

}  // namespace platform
