/*
 * Resolves the actions of a freshly built input definition by name into arrays, after which
 * accessors and listener registration work by index alone. Registration goes from the two map
 * views into MapCallbacks, which subscribes one interface method to three phases of each action
 * and keeps the handles so that Remove can undo exactly that. Rebindings arrive by a separate
 * path, a BindingsChanged subscription held from constructor to destructor.
 */
#include "shell/PlayerInputControl.h"

#include <algorithm>
#include <stdexcept>

#include "shell/PlayerBindings.h"
#include "shell/PlayerInputDefinition.h"

using namespace platform;

namespace {

// Index i must mean the same action here, in kPlayerInputMethods and in the header's accessors:
// Esc is 16 in all three. Nothing checks this at compile time, so a misplaced name would silently
// drive another action's handler.
constexpr std::array<std::string_view, PlayerInputControl::kPlayerInputActionCount> kPlayerInputNames{
    "Move", "Run",   "Jump",  "Evade", "One", "Two", "Three",        "Flower", "Appel",  "Four", "Five",
    "Six",  "Seven", "Eight", "Nine",  "Ten", "Esc", "NormalAttack", "Fashu1", "Fashu2", "Drink"};

constexpr std::array<std::string_view, PlayerInputControl::kUIActionCount> kUINames{
    "Navigate",
    "Submit",
    "Cancel",
    "Point",
    "Click",
    "ScrollWheel",
    "MiddleClick",
    "RightClick",
    "TrackedDevicePosition",
    "TrackedDeviceOrientation"};

using P = IPlayerInputActions;
// A list shorter than the count still compiles and leaves null method pointers at its end, which
// must not be called; a longer one fails to compile.
constexpr std::array<void (P::*)(const CallbackContext&), PlayerInputControl::kPlayerInputActionCount>
    kPlayerInputMethods{&P::OnMove,   &P::OnRun,    &P::OnJump,  &P::OnEvade, &P::OnOne,  &P::OnTwo,
                        &P::OnThree,  &P::OnFlower, &P::OnAppel, &P::OnFour,  &P::OnFive, &P::OnSix,
                        &P::OnSeven,  &P::OnEight,  &P::OnNine,  &P::OnTen,   &P::OnEsc,  &P::OnNormalAttack,
                        &P::OnFashu1, &P::OnFashu2, &P::OnDrink};

using U = IUIActions;
// Same order as kUINames: OnClick at 4 pairs with "Click" at 4.
constexpr std::array<void (U::*)(const CallbackContext&), PlayerInputControl::kUIActionCount> kUIMethods{
    &U::OnNavigate,
    &U::OnSubmit,
    &U::OnCancel,
    &U::OnPoint,
    &U::OnClick,
    &U::OnScrollWheel,
    &U::OnMiddleClick,
    &U::OnRightClick,
    &U::OnTrackedDevicePosition,
    &U::OnTrackedDeviceOrientation};

template <std::size_t N>
void FindActions(InputActionMap& map, const std::array<std::string_view, N>& names,
                 std::array<InputAction*, N>& out) {
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = map.FindAction(names[i]);
        // Throwing during construction means every pointer in the array is non-null afterwards, so
        // the accessors can dereference without a check.
        if (out[i] == nullptr)
            throw std::out_of_range("input definition: map '" + map.name() + "' has no action '" +
                                    std::string(names[i]) + "'");
    }
}

}  // namespace

template <class Listener, std::size_t N>
void MapCallbacks<Listener, N>::Add(const std::array<InputAction*, N>& actions,
                                    const std::array<Method, N>& methods, Listener* listener) {
    if (listener == nullptr) return;
    // A second registration would call the same listener twice per phase.
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.listener == listener; }))
        return;
    Entry entry{listener, {}};
    for (std::size_t i = 0; i < N; ++i) {
        const Method method = methods[i];
        // The lambda holds the raw listener pointer, so a listener has to be removed before it is
        // destroyed if the actions can still fire.
        auto call = [listener, method](const CallbackContext& c) { (listener->*method)(c); };
        // Slots 0, 1 and 2 are started, performed and canceled; Remove relies on this order.
        entry.handles[i] = {actions[i]->started.Add(call), actions[i]->performed.Add(call),
                            actions[i]->canceled.Add(call)};
    }
    entries_.push_back(entry);
}

template <class Listener, std::size_t N>
void MapCallbacks<Listener, N>::Remove(const std::array<InputAction*, N>& actions, Listener* listener) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.listener == listener; });
    if (it == entries_.end()) return;
    for (std::size_t i = 0; i < N; ++i) {
        actions[i]->started.Remove(it->handles[i][0]);
        actions[i]->performed.Remove(it->handles[i][1]);
        actions[i]->canceled.Remove(it->handles[i][2]);
    }
    entries_.erase(it);
}

template <class Listener, std::size_t N>
void MapCallbacks<Listener, N>::Set(const std::array<InputAction*, N>& actions,
                                    const std::array<Method, N>& methods, Listener* listener) {
    // Remove erases the front entry each time, so the loop ends. With a null listener the Add
    // below does nothing and no registrations are left.
    while (!entries_.empty())
        Remove(actions, entries_.front().listener);
    Add(actions, methods, listener);
}

PlayerInputControl::PlayerInputControl() : asset_(BuildPlayerInputControlAsset()) {
    m_PlayerInput = asset_->FindActionMap("PlayerInput", true);
    m_UI = asset_->FindActionMap("UI", true);
    FindActions(*m_PlayerInput, kPlayerInputNames, playerActions_);
    FindActions(*m_UI, kUINames, uiActions_);
    // The player's own bindings, now and whenever they are changed in the settings.
    ApplyBindingOverrides(*asset_);
    // Subscribed last: if a lookup above throws, the destructor does not run, and no callback is
    // left pointing at an object that was never finished.
    bindingsChanged_ = BindingsChanged().Add([this] { ApplyBindingOverrides(*asset_); });
}

PlayerInputControl::~PlayerInputControl() {
    // The callback captured this and uses asset_, so it must be gone before the members are
    // destroyed.
    BindingsChanged().Remove(bindingsChanged_);
}

void PlayerInputControl::Dispose() {
    asset_->Disable();
    // Null clears the listeners registered through the views. Handlers added directly to an
    // action's phase stay, and so does the BindingsChanged subscription, so later rebindings still
    // reach the definition.
    PlayerInput().SetCallbacks(nullptr);
    UI().SetCallbacks(nullptr);
}

void PlayerInputControl::PlayerInputActions::AddCallbacks(IPlayerInputActions* listener) const {
    w_->playerCallbacks_.Add(w_->playerActions_, kPlayerInputMethods, listener);
}
void PlayerInputControl::PlayerInputActions::RemoveCallbacks(IPlayerInputActions* listener) const {
    w_->playerCallbacks_.Remove(w_->playerActions_, listener);
}
void PlayerInputControl::PlayerInputActions::SetCallbacks(IPlayerInputActions* listener) const {
    w_->playerCallbacks_.Set(w_->playerActions_, kPlayerInputMethods, listener);
}

void PlayerInputControl::UIActions::AddCallbacks(IUIActions* listener) const {
    w_->uiCallbacks_.Add(w_->uiActions_, kUIMethods, listener);
}
void PlayerInputControl::UIActions::RemoveCallbacks(IUIActions* listener) const {
    w_->uiCallbacks_.Remove(w_->uiActions_, listener);
}
void PlayerInputControl::UIActions::SetCallbacks(IUIActions* listener) const {
    w_->uiCallbacks_.Set(w_->uiActions_, kUIMethods, listener);
}

const InputControlScheme& PlayerInputControl::Scheme(int& index, std::string_view name) {
    // A found index is kept for good, so the order of the schemes must not change afterwards.
    if (index == -1) index = asset_->FindControlSchemeIndex(name);
    if (index < 0) throw std::out_of_range("input definition: no control scheme '" + std::string(name) + "'");
    return asset_->controlSchemes()[static_cast<std::size_t>(index)];
}

const InputControlScheme& PlayerInputControl::KeyboardMouseScheme() {
    return Scheme(m_KeyboardMouseSchemeIndex, "Keyboard&Mouse");
}
const InputControlScheme& PlayerInputControl::GamepadScheme() {
    return Scheme(m_GamepadSchemeIndex, "Gamepad");
}
const InputControlScheme& PlayerInputControl::TouchScheme() {
    return Scheme(m_TouchSchemeIndex, "Touch");
}
const InputControlScheme& PlayerInputControl::JoystickScheme() {
    return Scheme(m_JoystickSchemeIndex, "Joystick");
}
const InputControlScheme& PlayerInputControl::XRScheme() {
    return Scheme(m_XRSchemeIndex, "XR");
}
