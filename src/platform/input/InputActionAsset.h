#pragma once
// An input-actions definition: action maps and control schemes. Each owner builds its own, so
// enabling actions in one definition never touches another; all of them hear the same devices.
//
// Every binding is live whatever the scheme, unless a binding mask is set (then only bindings
// whose groups match it), and every device is heard unless a device list is set.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ControlScheme.h"
#include "platform/input/InputActionMap.h"

namespace platform {

class InputActionAsset {
  public:
    explicit InputActionAsset(std::string name);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }

    InputActionMap& AddActionMap(std::string name);
    void AddControlScheme(InputControlScheme scheme);

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    // −1 when there is no scheme of that name.
    int FindControlSchemeIndex(std::string_view name) const;

    // By name or id. FindAction also takes "Map/Action". With throwIfNotFound a miss throws
    // std::out_of_range; otherwise it answers nullptr.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Every action of every map, in map order.
    std::vector<InputAction*> Actions() const;
    // Every binding of every map, in map order.
    std::vector<InputBinding> bindings() const;
    // Index (within its map) of the first binding that `mask` matches, and its action; −1 and
    // nullptr when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    void Enable();
    void Disable();
    // True while any action is enabled.
    bool enabled() const;

    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask);
    // Ids of the devices this definition listens to; nullopt for all.
    const std::optional<std::vector<int>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<int>> deviceIds);
    bool Hears(const InputDevice& device) const;

  private:
    friend class InputActionMap;
    void ResolveAll();

    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<int>> devices_;
};

}  // namespace platform
