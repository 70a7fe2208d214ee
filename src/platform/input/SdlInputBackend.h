#pragma once
// Turns SDL events into device control writes: keyboard keys (from events only: pushed events do
// not reach SDL's own key state), the mouse (ignoring the mouse events SDL makes up from touches),
// game controllers as "Gamepad" devices, every other joystick as a "Joystick", and fingers as
// touch-screen slots, and the window's keyboard focus. Controllers and joysticks are opened when they are
// plugged in (and those already present at start) and closed when they are pulled out.

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class InputDevice;
class InputSystem;

class SdlInputBackend {
  public:
    explicit SdlInputBackend(InputSystem& system);
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Whether the event is one this backend reads.
    static bool Concerns(const SDL_Event& event);
    // Opens the controllers and joysticks already connected.
    void OpenConnected();
    void Process(const SDL_Event& event);

  private:
    struct Pad {
        SDL_JoystickID instance = -1;
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
        InputDevice* device = nullptr;
        std::array<float, 4> axes{};  // raw axes 0..3 (sticks), in -1..1
    };
    struct TouchSlot {
        SDL_TouchID touch = 0;
        SDL_FingerID finger = 0;
        bool used = false;
    };

    void OpenController(int deviceIndex);
    void OpenJoystick(int deviceIndex);
    void Close(SDL_JoystickID instance);
    Pad* Find(SDL_JoystickID instance);
    void ReadInitialState(Pad& pad);
    void ControllerAxis(Pad& pad, int axis, std::int16_t raw);
    void JoystickAxis(Pad& pad, int axis, std::int16_t raw);
    void Hat(Pad& pad, std::uint8_t value);
    void Finger(const SDL_TouchFingerEvent& e, bool down, bool up);
    Vec2 MouseInFrame(int x, int y) const;

    InputSystem& system_;
    std::vector<Pad> pads_;
    std::array<TouchSlot, 10> slots_{};
};

}  // namespace platform
