#pragma once
// The input service: owns the devices, takes the SDL events the app forwards, and at step 1 of
// every frame turns them (and any virtual input) into control changes, action phases, finger
// notifications and key-poll state.
//
// The app calls HandleEvent() for every event it polls (it keeps window and quit events for
// itself); nothing is delivered until OnInput(), so callbacks always run inside the frame.
// Virtual input (the bot, the input script) is queued the same way and written to devices exactly
// like real input: keyboard, mouse and touch-screen controls go to the one device of each kind,
// gamepad, joystick, pen and XR controls to a virtual device of that kind, made on first use.
//
// One system is current at a time (the last one made); input definitions enabled while it is
// current listen to it.

#include <SDL_events.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/System.h"
#include "platform/input/ControlPath.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputScript.h"
#include "platform/input/Key.h"
#include "platform/input/Notifier.h"
#include "platform/input/Touch.h"

namespace platform {

class InputActionMap;
class SdlInputBackend;

class InputSystem : public System {
  public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    // ---- Frame ---------------------------------------------------------------------------------
    void HandleEvent(const SDL_Event& event);
    void OnInput() override;
    // Counts input updates; the key poll's "this frame".
    std::int64_t updateCount() const { return updateCount_; }

    // ---- Devices -----------------------------------------------------------------------------
    const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }
    const std::vector<InputDevice*>& DevicesOf(DeviceLayout layout) const {
        return byLayout_[static_cast<std::size_t>(layout)];
    }
    InputDevice& keyboard() const { return *keyboard_; }
    InputDevice& mouse() const { return *mouse_; }
    InputDevice& touchscreen() const { return *touchscreen_; }
    Notifier<const InputDevice&> deviceAdded;
    // Told after the device's controls went back to rest, just before it goes.
    Notifier<const InputDevice&> deviceRemoved;

    // Size of the screen in pixels, to place touches (SDL reports them from 0 to 1).
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    Vec2 screenSize() const { return screenSize_; }
    // Frame pixels per window point: SDL reports the mouse in window points, which a high-density
    // display draws with more pixels each. The mouse's position is kept in frame pixels.
    void SetWindowScale(Vec2 framePerWindow) { windowScale_ = framePerWindow; }

    // Every control of every device back to rest, as if all were let go: the phases that ends are
    // delivered now. For the moments when the player's hands have left the controls the game sees
    // (a pad pulled out, the window in the background): nothing stays held.
    void ReleaseAll();

    // The kind of pad the player holds: the gamepad pressed last, else the one connected last;
    // Xbox (the letters most pads print) when there is none.
    PadType currentPadType() const;

    // ---- Window focus ----------------------------------------------------------------------------
    // Told in the input update that the window lost (false) or got back (true) the keyboard's
    // focus. Losing it releases the keyboard and the mouse first: their releases go to the window
    // that has the focus now, so they would stay held here. Pads go on reporting in the background.
    Notifier<bool> focusChanged;
    bool focused() const { return focused_; }

    // ---- Virtual input ---------------------------------------------------------------------------
    // Queued for the next input update. Resolve paths once with ResolveSingleControl().
    void Press(ControlRef control) { SetValue(control, 1.0f); }
    void Release(ControlRef control) { SetValue(control, 0.0f); }
    void SetValue(ControlRef control, float value);
    // By path, for set-up code and tests; a bad path is logged and ignored (answers false).
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    bool SetValue(std::string_view path, float value);

    // Feeds the script's events at their times (Time::unscaledTime), replacing any script before.
    void PlayScript(InputScript script);
    bool scriptFinished() const { return scriptNext_ >= script_.events.size(); }

    // ---- Replays -------------------------------------------------------------------------------
    // From now on every device change (a control written by SDL, the bot or a script; a device
    // added or removed) goes to `recorder`, with the update it happened in. The devices present
    // now are written first, at frame 0. nullptr stops recording. The recorder outlives the system
    // or is detached first.
    void Record(InputRecorder* recorder);
    // Plays a replay's device changes, each in its update, in place of every other input: SDL
    // events and virtual input are dropped while it plays, since the replay holds what they did.
    // The devices it names at frame 0 are made now unless they are there already.
    void PlayReplay(InputReplay replay);
    bool replaying() const { return replaying_; }
    // A replay that could not be followed (a device it names is not the one made); it stops.
    const std::string& replayError() const { return replayError_; }

    // ---- Key poll and fingers ------------------------------------------------------------------
    bool IsKeyPressed(Key key) const;
    bool WasKeyPressedThisFrame(Key key) const;
    bool WasKeyReleasedThisFrame(Key key) const;
    FingerTracker& touch() { return fingers_; }

    // ---- Action maps (InputActionMap registers while enabled) -----------------------------------
    void Register(InputActionMap* map);
    void Unregister(InputActionMap* map);

  private:
    friend class SdlInputBackend;

    struct QueuedEvent {
        bool isSdl = false;
        SDL_Event sdl{};
        ControlRef control;
        float value = 0.0f;
    };

    InputDevice& AddDevice(DeviceLayout layout, std::string name, bool isVirtual,
                           PadType padType = PadType::Generic);
    void SetFocus(bool focused);
    void ReleaseDevice(InputDevice& device);
    void RemoveDevice(InputDevice& device);
    void WriteControl(InputDevice& device, int control, InputValue value);
    InputDevice& VirtualTarget(DeviceLayout layout);
    void Dispatch(InputDevice& device);
    void FeedScript();
    void FeedReplay();
    void ApplyReplayEvent(const ReplayEvent& event);
    InputDevice* DeviceById(int id) const;

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<std::unique_ptr<InputDevice>> retired_;
    std::array<std::vector<InputDevice*>, kDeviceLayoutCount> byLayout_;
    std::array<InputDevice*, kDeviceLayoutCount> virtualDevices_{};
    InputDevice* keyboard_ = nullptr;
    InputDevice* mouse_ = nullptr;
    InputDevice* touchscreen_ = nullptr;
    int nextDeviceId_ = 1;

    std::unique_ptr<SdlInputBackend> sdl_;
    std::vector<QueuedEvent> queue_;
    std::vector<QueuedEvent> processing_;
    std::vector<int> changed_;
    std::vector<InputActionMap*> maps_;
    bool mapsDirty_ = false;

    FingerTracker fingers_;
    std::array<std::int64_t, kKeyCount> keyDownUpdate_{};
    std::array<std::int64_t, kKeyCount> keyUpUpdate_{};
    std::int64_t updateCount_ = 0;
    Vec2 screenSize_{1280.0f, 720.0f};
    Vec2 windowScale_{1.0f, 1.0f};
    bool focused_ = true;
    InputDevice* lastPad_ = nullptr;

    InputScript script_;
    std::size_t scriptNext_ = 0;

    InputRecorder* recorder_ = nullptr;
    InputReplay replay_;
    std::size_t replayNext_ = 0;
    bool replaying_ = false;
    std::string replayError_;

    InputSystem* previous_ = nullptr;
};

}  // namespace platform
