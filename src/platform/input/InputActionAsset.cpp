/*
 * Holds the action maps and control schemes of one definition and passes lookups, enabling and
 * settings on to the maps. Searches run in the order the maps were added, and the first hit wins.
 * The binding mask and the device list are kept here and read by the maps, so changing either
 * makes the maps already in use sample their controls again. Resolution is shared as well:
 * ResolveAll() treats the maps as one set, because a binding in one can be shadowed by a composite
 * in another.
 */
#include "platform/input/InputActionAsset.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/InputDevice.h"

namespace platform {

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}

InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
    maps_.push_back(std::make_unique<InputActionMap>(std::move(name), this));
    // Shadows link bindings across maps, so a new map makes the resolved state of the others stale
    // too; the next EnsureResolved() redoes them all. The maps sit behind pointers, so the
    // returned reference stays valid when the vector grows.
    for (auto& m : maps_)
        m->resolved_ = false;
    return *maps_.back();
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    schemes_.push_back(std::move(scheme));
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i) {
        if (EqualsIgnoreCase(schemes_[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& m : maps_) {
        // Names ignore case, ids must match exactly.
        if (EqualsIgnoreCase(m->name(), nameOrId) || m->id() == nameOrId) return m.get();
    }
    if (throwIfNotFound)
        throw std::out_of_range("no action map '" + std::string(nameOrId) + "' in '" + name_ + "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Splits at the first '/', and a miss in the named map does not fall back to the others.
    if (const auto slash = nameOrId.find('/'); slash != std::string_view::npos) {
        if (const InputActionMap* m = FindActionMap(nameOrId.substr(0, slash))) {
            if (InputAction* a = m->FindAction(nameOrId.substr(slash + 1))) return a;
        }
    } else {
        for (const auto& m : maps_) {
            if (InputAction* a = m->FindAction(nameOrId)) return a;
        }
    }
    if (throwIfNotFound)
        throw std::out_of_range("no action '" + std::string(nameOrId) + "' in '" + name_ + "'");
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    return action != nullptr && std::any_of(maps_.begin(), maps_.end(),
                                            [&](const auto& m) { return &action->actionMap() == m.get(); });
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> all;
    for (const auto& m : maps_) {
        for (const auto& a : m->actions())
            all.push_back(a.get());
    }
    return all;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const auto& m : maps_)
        all.insert(all.end(), m->bindings().begin(), m->bindings().end());
    return all;
}

int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    for (const auto& m : maps_) {
        const auto& list = m->bindings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (mask.Matches(list[i])) {
                action = m->FindAction(list[i].action);
                return static_cast<int>(i);
            }
        }
    }
    action = nullptr;
    return -1;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_)
        m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_)
        m->Disable();
}

bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](const auto& m) { return m->enabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    bindingMask_ = std::move(mask);
    for (auto& m : maps_) {
        // Unresolved maps are skipped: ResolveAll() applies the mask to them later.
        if (m->resolved_) m->ApplyBindingMask();
    }
}

void InputActionAsset::SetDevices(std::optional<std::vector<int>> deviceIds) {
    devices_ = std::move(deviceIds);
    for (auto& m : maps_) {
        if (m->resolved_ && m->system_ != nullptr) m->RefreshAll();
    }
}

bool InputActionAsset::Hears(const InputDevice& device) const {
    // No list means every device, an empty list means none.
    return !devices_ || std::find(devices_->begin(), devices_->end(), device.id()) != devices_->end();
}

void InputActionAsset::ResolveAll() {
    std::vector<InputActionMap*> all;
    for (auto& m : maps_) {
        m->Resolve();
        all.push_back(m.get());
    }
    // Needs a second pass: LinkShadows() compares the resolved controls of every map, so all must
    // have been through Resolve().
    for (auto* m : all) {
        m->LinkShadows(all);
        m->ApplyBindingMask();
    }
}

}  // namespace platform
