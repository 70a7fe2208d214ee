#pragma once
// An action map: a named set of actions and their bindings, enabled and disabled together or one
// action at a time. While any of its actions is enabled the map is registered with the input
// system and hears every control change of the devices its bindings resolve to.
//
// Composites:
//   "2DVector" / "Dpad"  parts up, down, left, right (several bindings per part allowed); each
//                        part is read as a button and the vector (right − left, up − down) is
//                        normalized, so a diagonal has length 1.
//   "OneModifier"        parts modifier and binding: the binding's value, but only for a press of
//                        the binding made while the modifier is already held. Releasing either
//                        ends it.
//
// Shared-button rule. A plain binding whose control is also the "binding" part of a "OneModifier"
// composite of an enabled action of the same definition gives way to that composite: a press of
// the control made while the composite's modifier is held belongs to the composite alone, and the
// plain binding ignores it until the control is released. A press made without the modifier
// belongs to the plain binding, and pressing the modifier afterwards neither interrupts it nor
// starts the composite. (So right trigger + west button casts "Fashu1" without "NormalAttack".)

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"

namespace platform {

class InputActionAsset;
class InputDevice;
class InputSystem;

class InputActionMap {
  public:
    explicit InputActionMap(std::string name, InputActionAsset* asset = nullptr, std::string id = {});
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    // ---- Definition (before the map is first enabled) -------------------------------------
    InputAction& AddAction(std::string name, ActionType type, std::string expectedControlType = {},
                           std::string interactions = {}, bool initialStateCheck = false);
    void AddBinding(std::string path, std::string action, std::string groups = {});
    class CompositeSyntax {
      public:
        CompositeSyntax& With(std::string part, std::string path, std::string groups = {});

      private:
        friend class InputActionMap;
        CompositeSyntax(InputActionMap& map, std::string action) : map_(map), action_(std::move(action)) {}
        InputActionMap& map_;
        std::string action_;
    };
    // `type` is "2DVector", "Dpad" or "OneModifier".
    CompositeSyntax AddComposite(std::string type, std::string name, std::string action);

    // ---- Overrides (a player's rebinding) -----------------------------------------------------
    // Binding `index` (of bindings()) listens to `path` instead of its own; a composite header or a
    // path that names no control is refused (false) and changes nothing. Takes effect at once, also
    // while the map is enabled.
    bool ApplyBindingOverride(int index, std::string path);
    void RemoveAllBindingOverrides();

    // ---- Access ------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    // By name (case-insensitive) or id; nullptr if there is none.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool enabled() const { return enabledCount_ > 0; }

    // ---- Called by the input system ------------------------------------------------------
    void OnControlsChanged(const InputDevice& device, const std::vector<int>& changed, double now);
    // Initial state checks and hold times.
    void Update(double now);
    void OnSystemGone() { system_ = nullptr; }
    // Re-reads every binding from the devices (after a device came or went).
    void RefreshAll();
    // The real time the map reports phases at.
    double Now() const;

  private:
    friend class InputAction;
    friend class InputActionAsset;

    enum class Composite : std::uint8_t { None, TwoDVector, OneModifier };
    enum class Part : std::uint8_t { None, Up, Down, Left, Right, Modifier, Binding };
    struct Shadow {
        InputActionMap* map;
        int header;
    };
    struct BindingState {
        int action = -1;
        int header = -1;
        Composite composite = Composite::None;
        Part part = Part::None;
        std::vector<ControlRef> controls;
        std::vector<int> parts;
        std::vector<Shadow> shadows;
        bool active = true;
        InputAction::Sample sample{};
        bool down = false;
        bool claimed = false;
        bool armed = false;
    };

    void OnActionEnabled(InputAction& action);
    void OnActionDisabled(InputAction& action);
    void EnsureResolved();
    // After the bindings changed: resolved again now if in use, else when next enabled.
    void Rebuild();
    void RedriveEnabled();
    // Builds the run-time state of every binding; throws on a definition error.
    void Resolve();
    void LinkShadows(const std::vector<InputActionMap*>& maps);
    void ApplyBindingMask();
    bool ModifierHeld(int header) const;

    InputAction::Sample BestOver(const std::vector<ControlRef>& controls) const;
    InputAction::Sample BestSample(int action) const;
    void RecomputePlain(BindingState& b);
    void RecomputePart(BindingState& p);
    void RecomputeComposite(BindingState& h);
    void Recompute(int binding);
    int ActionIndex(const InputAction& action) const;

    std::string name_;
    std::string id_;
    InputActionAsset* asset_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;

    bool resolved_ = false;
    std::vector<BindingState> state_;
    std::vector<std::vector<int>> actionBindings_;
    // (layout × control key, binding) sorted by key: which bindings a control change concerns.
    std::vector<std::pair<std::uint32_t, int>> lookup_;
    std::vector<char> bindingMarked_;
    std::vector<int> markedBindings_;
    std::vector<char> actionMarked_;
    std::vector<int> markedActions_;

    int enabledCount_ = 0;
    InputSystem* system_ = nullptr;
};

}  // namespace platform
