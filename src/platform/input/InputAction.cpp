/*
 * Turns the samples an action map hands over into phase changes and callbacks. Enable() moves an
 * action from Disabled to Waiting, Drive() takes it through Started and Performed, Update()
 * completes a hold once its time is up, and Cancel() brings it back to Waiting. The phase is the
 * shared state: it is in place before each callback and read again where a listener may have
 * changed it. The interaction text is parsed once, in the constructor, and gives the press point
 * that Drive() and OnEnabled() measure against.
 */
#include "platform/input/InputAction.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/input/ControlPath.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputDevice.h"

namespace platform {

std::string_view PhaseName(ActionPhase phase) {
    switch (phase) {
        case ActionPhase::Disabled:
            return "disabled";
        case ActionPhase::Waiting:
            return "waiting";
        case ActionPhase::Started:
            return "started";
        case ActionPhase::Performed:
            return "performed";
        case ActionPhase::Canceled:
            return "canceled";
    }
    return "?";
}

std::string CallbackContext::ControlPath() const {
    if (device == nullptr || control < 0) return {};
    return ControlPathOf({device->layout(), control});
}

namespace {

bool ParseFloat(std::string_view text, float& out) {
    // strtof needs a terminated string, hence the copy. The end check turns away trailing text:
    // "0.6s" fails although its first three characters parse.
    std::string s(text);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Writes to error only on failure and does not clear it, so the caller passes an empty string.
// Text without parentheses, such as "Hold", keeps the default time and press point.
InteractionSetup ParseInteractions(std::string_view interactions, std::string& error) {
    InteractionSetup setup;
    interactions = Trim(interactions);
    if (interactions.empty()) return setup;
    std::string_view name = interactions;
    std::string_view params;
    if (const auto open = interactions.find('('); open != std::string_view::npos) {
        if (interactions.back() != ')') {
            error = "interaction '" + std::string(interactions) + "' lacks its closing ')'";
            return setup;
        }
        name = Trim(interactions.substr(0, open));
        // The 2 covers both parentheses: for "Hold(duration=0.6)", 18 characters with '(' at 4,
        // this takes 12 from index 5.
        params = interactions.substr(open + 1, interactions.size() - open - 2);
    }
    if (!EqualsIgnoreCase(name, "Hold")) {
        error = "unknown interaction '" + std::string(name) + "' (only Hold is known)";
        return setup;
    }
    setup.hold = true;
    while (!params.empty()) {
        const auto comma = params.find(',');
        const std::string_view item = Trim(params.substr(0, comma));
        const auto eq = item.find('=');
        float v = 0.0f;
        if (eq == std::string_view::npos || !ParseFloat(Trim(item.substr(eq + 1)), v) || v < 0.0f) {
            error = "Hold parameter '" + std::string(item) + "' is not name=number";
            return setup;
        }
        const std::string_view key = Trim(item.substr(0, eq));
        if (EqualsIgnoreCase(key, "duration")) {
            setup.holdTime = v;
        } else if (EqualsIgnoreCase(key, "pressPoint")) {
            setup.pressPoint = v;
        } else {
            error = "unknown Hold parameter '" + std::string(key) + "'";
            return setup;
        }
        if (comma == std::string_view::npos) break;
        params.remove_prefix(comma + 1);
    }
    return setup;
}

InputAction::InputAction(InputActionMap& map, std::string name, ActionType type,
                         std::string expectedControlType, std::string interactions, bool initialStateCheck,
                         std::string id)
    : map_(&map),
      name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      interactions_(std::move(interactions)),
      initialStateCheck_(initialStateCheck) {
    std::string error;
    // Reads the member, since the parameter has been moved from by now.
    setup_ = ParseInteractions(interactions_, error);
    if (!error.empty()) throw std::invalid_argument("action '" + name_ + "': " + error);
    pressPoint_ = setup_.hold ? setup_.pressPoint : InputSettings::defaultButtonPressPoint;
}

void InputAction::Enable() {
    if (enabled()) return;
    phase_ = ActionPhase::Waiting;
    map_->OnActionEnabled(*this);
}

void InputAction::Disable() {
    if (!enabled()) return;
    // Cancels while the action still counts as enabled, so listeners get their callback before the
    // map may unregister itself.
    if (inProgress()) Cancel(map_->Now(), true);
    phase_ = ActionPhase::Disabled;
    ignoreUntilReleased_ = false;
    initialCheckPending_ = false;
    map_->OnActionDisabled(*this);
}

void InputAction::OnEnabled(const Sample& current) {
    ignoreUntilReleased_ = false;
    if (initialStateCheck_) {
        initialCheckPending_ = true;
        return;
    }
    if (type_ == ActionType::PassThrough) return;
    const bool buttonLike = type_ == ActionType::Button || setup_.hold;
    // Measures against the press point, as a start does: a button at 0.45 is not ignored and can
    // start on reaching 0.5, while one already at 0.5 has to drop below the release point first.
    ignoreUntilReleased_ = buttonLike ? current.actuation >= pressPoint_ : current.actuation > 0.0f;
}

void InputAction::RunInitialCheck(const Sample& current, double now) {
    initialCheckPending_ = false;
    if (enabled() && current.actuation > 0.0f) Drive(current, now);
}

void InputAction::Drive(const Sample& s, double now) {
    if (!enabled()) return;
    if (type_ == ActionType::PassThrough) {
        current_ = s;
        phase_ = ActionPhase::Performed;
        Fire(performed, ActionPhase::Performed, s, now);
        return;
    }
    // With a press point of 0.5 the release point is 0.375, so a trigger wavering between 0.4 and
    // 0.5 stays pressed instead of starting again and again.
    const float release = pressPoint_ * InputSettings::buttonReleaseThreshold;
    const bool buttonLike = type_ == ActionType::Button || setup_.hold;
    if (ignoreUntilReleased_) {
        if (buttonLike ? s.actuation < release : s.actuation <= 0.0f) ignoreUntilReleased_ = false;
        return;
    }
    if (phase_ == ActionPhase::Waiting) {
        const bool starts = buttonLike ? s.actuation >= pressPoint_ : s.actuation > 0.0f;
        if (!starts) return;
        current_ = s;
        startTime_ = now;
        phase_ = ActionPhase::Started;
        Fire(started, ActionPhase::Started, s, now);
        // The started listener may have disabled the action, and then performed must not follow. A
        // hold stops here and waits for Update().
        if (!setup_.hold && phase_ == ActionPhase::Started) {
            phase_ = ActionPhase::Performed;
            Fire(performed, ActionPhase::Performed, s, now);
        }
        return;
    }
    if (!inProgress()) return;
    const bool ends = buttonLike ? s.actuation < release : s.actuation <= 0.0f;
    if (ends) {
        // The callback names the device and control of the sample that ended the action, while the
        // kind stays that of the last stored one.
        current_.device = s.device;
        current_.control = s.control;
        Cancel(now, false);
        return;
    }
    const bool changed = !(s.value == current_.value);
    // Stored even when nothing is fired, so IsPressed(), ReadValue() and the later hold callback
    // see the newest sample.
    current_ = s;
    if (!buttonLike && changed && phase_ == ActionPhase::Performed)
        Fire(performed, ActionPhase::Performed, s, now);
}

void InputAction::Update(double now) {
    // The hold time is a float: compare at float precision, or 0.4 s would need 0.4000001 s.
    if (holdPending() && now - startTime_ + 1e-6 >= setup_.holdTime) {
        // Leaving Started ends holdPending(), so a hold performs once per press.
        phase_ = ActionPhase::Performed;
        Fire(performed, ActionPhase::Performed, current_, now);
    }
}

void InputAction::Fire(ActionCallback& callback, ActionPhase phase, const Sample& s, double now) {
    CallbackContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.device = s.device;
    ctx.control = s.control;
    ctx.kind = s.kind;
    ctx.value = s.value;
    ctx.time = now;
    ctx.startTime = startTime_;
    ctx.interaction = setup_.hold ? std::string_view("Hold") : std::string_view();
    callback.Invoke(ctx);
}

void InputAction::Cancel(double now, bool disabling) {
    Sample rest = current_;
    rest.value = DefaultValue(rest.kind);
    rest.actuation = 0.0f;
    if (disabling) {
        rest.device = nullptr;
        rest.control = -1;
    }
    current_ = rest;
    phase_ = ActionPhase::Canceled;
    Fire(canceled, ActionPhase::Canceled, rest, now);
    // A listener may have disabled the action during the callback; only an untouched Canceled
    // phase goes back to Waiting.
    if (phase_ == ActionPhase::Canceled) phase_ = ActionPhase::Waiting;
}

}  // namespace platform
