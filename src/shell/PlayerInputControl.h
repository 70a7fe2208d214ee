/*
 * Gives typed access to an input definition that the wrapper builds and owns, so callers use named
 * accessors and handler interfaces instead of string lookups. PlayerInput() and UI() return small
 * views that point back at the wrapper and reach its action arrays. A caller either subscribes to
 * single phases of one action or implements a handler interface and registers it for the whole
 * map. Views, action references and registrations all borrow from the wrapper, so it must outlive
 * their use.
 */
#pragma once
// The typed wrapper of the "PlayerInputControl" definition. Each owner makes its own instance (its
// own copy of every action, so enabling one instance's actions leaves the others alone); all of
// them hear the same devices. Not a component: it lives as long as its owner keeps it.
//
//   PlayerInputControl controls;
//   controls.PlayerInput().Jump().started.Add(this, &Character::Jump);
//   controls.PlayerInput().Enable();
//   Vec2 move = controls.PlayerInput().Move().ReadValue<Vec2>();

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/InputActionAsset.h"
#include "platform/input/Notifier.h"

// Handler for a whole map. Each method is subscribed to started, performed and canceled of its
// action, so an implementer gets all three through the same method and has only the context to
// tell them apart. The methods are pure virtual, so adding one forces every concrete implementer
// to be updated.
class IPlayerInputActions {
  public:
    virtual ~IPlayerInputActions() = default;
    virtual void OnMove(const platform::CallbackContext& context) = 0;
    virtual void OnRun(const platform::CallbackContext& context) = 0;
    virtual void OnJump(const platform::CallbackContext& context) = 0;
    virtual void OnEvade(const platform::CallbackContext& context) = 0;
    virtual void OnOne(const platform::CallbackContext& context) = 0;
    virtual void OnTwo(const platform::CallbackContext& context) = 0;
    virtual void OnThree(const platform::CallbackContext& context) = 0;
    virtual void OnFlower(const platform::CallbackContext& context) = 0;
    virtual void OnAppel(const platform::CallbackContext& context) = 0;
    virtual void OnFour(const platform::CallbackContext& context) = 0;
    virtual void OnFive(const platform::CallbackContext& context) = 0;
    virtual void OnSix(const platform::CallbackContext& context) = 0;
    virtual void OnSeven(const platform::CallbackContext& context) = 0;
    virtual void OnEight(const platform::CallbackContext& context) = 0;
    virtual void OnNine(const platform::CallbackContext& context) = 0;
    virtual void OnTen(const platform::CallbackContext& context) = 0;
    virtual void OnEsc(const platform::CallbackContext& context) = 0;
    virtual void OnNormalAttack(const platform::CallbackContext& context) = 0;
    virtual void OnFashu1(const platform::CallbackContext& context) = 0;
    virtual void OnFashu2(const platform::CallbackContext& context) = 0;
    virtual void OnDrink(const platform::CallbackContext& context) = 0;
};

// Same contract as IPlayerInputActions, but registered separately: an object that implements both
// interfaces has to be added through both views.
class IUIActions {
  public:
    virtual ~IUIActions() = default;
    virtual void OnNavigate(const platform::CallbackContext& context) = 0;
    virtual void OnSubmit(const platform::CallbackContext& context) = 0;
    virtual void OnCancel(const platform::CallbackContext& context) = 0;
    virtual void OnPoint(const platform::CallbackContext& context) = 0;
    virtual void OnClick(const platform::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const platform::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const platform::CallbackContext& context) = 0;
    virtual void OnRightClick(const platform::CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const platform::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const platform::CallbackContext& context) = 0;
};

// A listener registration of one map: every action's three phases, undone together.
template <class Listener, std::size_t N>
class MapCallbacks {
  public:
    using Method = void (Listener::*)(const platform::CallbackContext&);

    // Element i of methods is bound to element i of actions. The listener is kept as a raw pointer
    // and not owned.
    void Add(const std::array<platform::InputAction*, N>& actions, const std::array<Method, N>& methods,
             Listener* listener);
    // Needs the same actions array that Add was given, because handle i is handed back to action
    // i. An unknown listener is ignored.
    void Remove(const std::array<platform::InputAction*, N>& actions, Listener* listener);
    void Set(const std::array<platform::InputAction*, N>& actions, const std::array<Method, N>& methods,
             Listener* listener);
    // Counts listeners, not subscriptions: one listener on the 21 player actions is 1 here but
    // holds 21 × 3 = 63 handles.
    std::size_t count() const { return entries_.size(); }

  private:
    // handles[i][p] belongs to action i and phase p, with 0 for started, 1 for performed and 2 for
    // canceled.
    struct Entry {
        Listener* listener;
        std::array<std::array<platform::ActionCallback::Handle, 3>, N> handles;
    };
    // At most one entry per listener, in the order they were added.
    std::vector<Entry> entries_;
};

class PlayerInputControl {
  public:
    // Adding an action means raising this count and extending the name table, the method table,
    // the interface and the accessors together, all at the same index.
    static constexpr std::size_t kPlayerInputActionCount = 21;
    static constexpr std::size_t kUIActionCount = 10;

    // Builds the definition and finds every map and action; a missing one throws std::out_of_range.
    PlayerInputControl();
    ~PlayerInputControl();
    // The BindingsChanged callback captures this and the views store the wrapper's address, so
    // neither would follow a copy. Deleting the copy operations also keeps the compiler from
    // generating moves.
    PlayerInputControl(const PlayerInputControl&) = delete;
    PlayerInputControl& operator=(const PlayerInputControl&) = delete;

    // Const covers only the pointer: the caller gets a mutable definition even from a const
    // wrapper.
    platform::InputActionAsset& asset() const { return *asset_; }

    // ---- The whole definition -----------------------------------------------------------------
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }
    // Disables everything and drops every listener; the instance stays usable.
    void Dispose();
    const std::optional<platform::InputBinding>& bindingMask() const { return asset_->bindingMask(); }
    void SetBindingMask(std::optional<platform::InputBinding> mask) {
        asset_->SetBindingMask(std::move(mask));
    }
    const std::optional<std::vector<int>>& devices() const { return asset_->devices(); }
    void SetDevices(std::optional<std::vector<int>> deviceIds) { asset_->SetDevices(std::move(deviceIds)); }
    const std::vector<platform::InputControlScheme>& controlSchemes() const {
        return asset_->controlSchemes();
    }
    bool Contains(const platform::InputAction* action) const { return asset_->Contains(action); }
    std::vector<platform::InputAction*> Actions() const { return asset_->Actions(); }
    // Returned by value, so editing the result does not change the definition.
    std::vector<platform::InputBinding> bindings() const { return asset_->bindings(); }
    platform::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return asset_->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const platform::InputBinding& bindingMask, platform::InputAction*& action) const {
        return asset_->FindBinding(bindingMask, action);
    }

    // ---- Map "PlayerInput" ----------------------------------------------------------------------
    class PlayerInputActions {
      public:
        // Stores only the wrapper's address, so a view is cheap to make for each call.
        explicit PlayerInputActions(PlayerInputControl& wrapper) : w_(&wrapper) {}
        // The number is the action's place in kPlayerInputNames. The pointer needs no check
        // because the constructor throws when a name is not found.
        platform::InputAction& Move() const { return *w_->playerActions_[0]; }
        platform::InputAction& Run() const { return *w_->playerActions_[1]; }
        platform::InputAction& Jump() const { return *w_->playerActions_[2]; }
        platform::InputAction& Evade() const { return *w_->playerActions_[3]; }
        platform::InputAction& One() const { return *w_->playerActions_[4]; }
        platform::InputAction& Two() const { return *w_->playerActions_[5]; }
        platform::InputAction& Three() const { return *w_->playerActions_[6]; }
        platform::InputAction& Flower() const { return *w_->playerActions_[7]; }
        platform::InputAction& Appel() const { return *w_->playerActions_[8]; }
        // The order is that of the tables, not of the number words: Flower and Appel take 7 and 8,
        // so Four is 9 although Three is 6.
        platform::InputAction& Four() const { return *w_->playerActions_[9]; }
        platform::InputAction& Five() const { return *w_->playerActions_[10]; }
        platform::InputAction& Six() const { return *w_->playerActions_[11]; }
        platform::InputAction& Seven() const { return *w_->playerActions_[12]; }
        platform::InputAction& Eight() const { return *w_->playerActions_[13]; }
        platform::InputAction& Nine() const { return *w_->playerActions_[14]; }
        platform::InputAction& Ten() const { return *w_->playerActions_[15]; }
        platform::InputAction& Esc() const { return *w_->playerActions_[16]; }
        platform::InputAction& NormalAttack() const { return *w_->playerActions_[17]; }
        platform::InputAction& Fashu1() const { return *w_->playerActions_[18]; }
        platform::InputAction& Fashu2() const { return *w_->playerActions_[19]; }
        platform::InputAction& Drink() const { return *w_->playerActions_[20]; }

        platform::InputActionMap& Get() const { return *w_->m_PlayerInput; }
        // Acts on this map alone, while the wrapper's own Enable goes to the whole definition.
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        // A null listener, or one already added, is ignored.
        void AddCallbacks(IPlayerInputActions* listener) const;
        // Undoes all the subscriptions made for this listener. Call it before the listener is
        // destroyed, since they hold its raw address.
        void RemoveCallbacks(IPlayerInputActions* listener) const;
        // Removes every listener, then adds this one.
        void SetCallbacks(IPlayerInputActions* listener) const;

      private:
        PlayerInputControl* w_;
    };
    // Makes a new view on each call. All views of one wrapper share its state, so a listener added
    // through one can be removed through another.
    PlayerInputActions PlayerInput() { return PlayerInputActions(*this); }

    // ---- Map "UI" -----------------------------------------------------------------------------------
    class UIActions {
      public:
        explicit UIActions(PlayerInputControl& wrapper) : w_(&wrapper) {}
        // Indexes follow kUINames, a numbering separate from the player map's: 0 is Navigate here
        // and Move there.
        platform::InputAction& Navigate() const { return *w_->uiActions_[0]; }
        platform::InputAction& Submit() const { return *w_->uiActions_[1]; }
        platform::InputAction& Cancel() const { return *w_->uiActions_[2]; }
        platform::InputAction& Point() const { return *w_->uiActions_[3]; }
        platform::InputAction& Click() const { return *w_->uiActions_[4]; }
        platform::InputAction& ScrollWheel() const { return *w_->uiActions_[5]; }
        platform::InputAction& MiddleClick() const { return *w_->uiActions_[6]; }
        platform::InputAction& RightClick() const { return *w_->uiActions_[7]; }
        platform::InputAction& TrackedDevicePosition() const { return *w_->uiActions_[8]; }
        platform::InputAction& TrackedDeviceOrientation() const { return *w_->uiActions_[9]; }

        platform::InputActionMap& Get() const { return *w_->m_UI; }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }
        void AddCallbacks(IUIActions* listener) const;
        void RemoveCallbacks(IUIActions* listener) const;
        // Null leaves the map with no registered listeners, which is how Dispose uses it.
        void SetCallbacks(IUIActions* listener) const;

      private:
        PlayerInputControl* w_;
    };
    UIActions UI() { return UIActions(*this); }

    // ---- Control schemes (looked up by name on first use, then cached) ---------------------------
    const platform::InputControlScheme& KeyboardMouseScheme();
    const platform::InputControlScheme& GamepadScheme();
    const platform::InputControlScheme& TouchScheme();
    const platform::InputControlScheme& JoystickScheme();
    const platform::InputControlScheme& XRScheme();

  private:
    // Takes the scheme's cache field by reference so that the found index is written back and
    // later calls skip the name search. Throws std::out_of_range when the definition has no scheme
    // of that name.
    const platform::InputControlScheme& Scheme(int& index, std::string_view name);

    // Owns what the raw pointers below refer to; replacing it would leave them dangling and the
    // stored callback handles without their actions.
    std::unique_ptr<platform::InputActionAsset> asset_;
    platform::InputActionMap* m_PlayerInput = nullptr;
    platform::InputActionMap* m_UI = nullptr;
    std::array<platform::InputAction*, kPlayerInputActionCount> playerActions_{};
    std::array<platform::InputAction*, kUIActionCount> uiActions_{};
    // Knows only listeners added through the views, not handlers added directly to an action's
    // phase.
    MapCallbacks<IPlayerInputActions, kPlayerInputActionCount> playerCallbacks_;
    MapCallbacks<IUIActions, kUIActionCount> uiCallbacks_;

    platform::Notifier<>::Handle bindingsChanged_{};

    // −1 marks a scheme not looked up yet; Scheme() tests for exactly this value.
    int m_KeyboardMouseSchemeIndex = -1;
    int m_GamepadSchemeIndex = -1;
    int m_TouchSchemeIndex = -1;
    int m_JoystickSchemeIndex = -1;
    int m_XRSchemeIndex = -1;
};
