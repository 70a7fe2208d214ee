/*
 * Turns SDL events into control writes on the input system's devices. Process is the entry point:
 * it sorts an event by type, finds the pad or touch slot it belongs to, converts the raw value and
 * hands it to WriteControl. Pads are opened either by OpenConnected or by an added event, and both
 * paths read the state the pad is in at that moment. The list of pads ties SDL's instance ids to
 * the system's devices, and is shared by the opening, closing and event code. Each stick's latest
 * axes are kept there too, since SDL reports one axis at a time.
 */
#include "platform/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/ControlLayout.h"
#include "platform/input/InputSettings.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Key.h"

namespace platform {
namespace {

// The raw range is lopsided: -32768 / 32767 is slightly below -1, so the clamp brings it back to
// exactly -1.
float AxisValue(std::int16_t raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Radial dead zone: small drift reads as rest, and the edge of the stick's travel reads as full.
Vec2 DeadZone(Vec2 v) {
    const float m = v.Length();
    // Returning here also keeps a stick at rest from reaching the division by m below, as long as
    // the minimum is above 0.
    if (m < InputSettings::stickDeadzoneMin) return {};
    // Rescales the length between the two limits to 0 to 1, so the value grows from 0 at the inner
    // edge instead of jumping. With limits of 0.2 and 0.9, a length of 0.55 would become 0.35 /
    // 0.7 = 0.5.
    const float scaled = (std::min(m, InputSettings::stickDeadzoneMax) - InputSettings::stickDeadzoneMin) /
                         (InputSettings::stickDeadzoneMax - InputSettings::stickDeadzoneMin);
    // Dividing by the old length keeps the direction and replaces only the length.
    return v * (scaled / m);
}

InputValue Button(bool down) {
    return InputValue::Scalar(down ? 1.0f : 0.0f);
}

}  // namespace

SdlInputBackend::SdlInputBackend(InputSystem& system) : system_(system) {}

// Closes the SDL handles only; the devices belong to the input system. Each pad holds either a
// controller or a joystick handle, and the other one is null.
SdlInputBackend::~SdlInputBackend() {
    for (Pad& p : pads_) {
        if (p.controller != nullptr) SDL_GameControllerClose(p.controller);
        if (p.joystick != nullptr) SDL_JoystickClose(p.joystick);
    }
}

// Keep this list in step with the cases in Process. Of the window events only the two focus
// changes count.
bool SdlInputBackend::Concerns(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
        default:
            return false;
    }
}

void SdlInputBackend::OpenConnected() {
    // Without SDL's joystick subsystem there is nothing to list.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // A device SDL has a controller mapping for is opened as a gamepad; everything else falls
        // back to a plain joystick with numbered buttons and axes.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_IsGameController(i)) {
            OpenController(i);
        } else {
            OpenJoystick(i);
        }
    }
}

// Looks a pad up by instance id, which stays the same while the pad is connected, unlike the
// device index. The pointer is good only until pads_ next grows or shrinks.
SdlInputBackend::Pad* SdlInputBackend::Find(SDL_JoystickID instance) {
    for (Pad& p : pads_) {
        if (p.instance == instance) return &p;
    }
    return nullptr;
}

void SdlInputBackend::OpenController(int deviceIndex) {
    // SDL also sends added events for pads that were present at start, so the same pad can come
    // here twice; the second time must not create another device.
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::Warning("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const char* name = SDL_GameControllerName(controller);
    // The system owns the device and the pad only points to it. The name falls back to a fixed
    // word because SDL may have none.
    pad.device = &system_.AddDevice(DeviceLayout::Gamepad, name != nullptr ? name : "Gamepad", false,
                                    PadTypeFromSdl(SDL_GameControllerGetType(controller)));
    pads_.push_back(pad);
    // Controls already held when the pad is opened send no event of their own, so they are read
    // once here.
    ReadInitialState(pads_.back());
}

// The same steps as OpenController, for devices without a controller mapping; the joystick handle
// is the one that is set.
void SdlInputBackend::OpenJoystick(int deviceIndex) {
    if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) return;
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        Log::Warning("input: cannot open joystick {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    Pad pad;
    pad.joystick = joystick;
    pad.instance = SDL_JoystickInstanceID(joystick);
    const char* name = SDL_JoystickName(joystick);
    pad.device = &system_.AddDevice(DeviceLayout::Joystick, name != nullptr ? name : "Joystick", false);
    pads_.push_back(pad);
    ReadInitialState(pads_.back());
}

void SdlInputBackend::ReadInitialState(Pad& pad) {
    if (pad.controller != nullptr) {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            const int control = GamepadButtonControl(b);
            // A negative control means the layout has none for this SDL button. Only held buttons
            // are written.
            if (control >= 0 &&
                SDL_GameControllerGetButton(pad.controller, static_cast<SDL_GameControllerButton>(b)))
                system_.WriteControl(*pad.device, control, Button(true));
        }
        // Goes through the event path, so dead zone and sign are the same as later. A stick is
        // written once per axis; by the second write both its axes are known.
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
            ControllerAxis(pad, a,
                           SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(a)));
        return;
    }
    // Capped at the number of buttons the layout has. SDL answers a negative count on failure, and
    // then the loop does not run.
    const int buttons = std::min(SDL_JoystickNumButtons(pad.joystick), kJoystickButtons);
    for (int b = 0; b < buttons; ++b) {
        if (SDL_JoystickGetButton(pad.joystick, b))
            system_.WriteControl(*pad.device, JoystickLayoutControls().buttons[b], Button(true));
    }
    // JoystickAxis knows four axes: stick x, stick y, twist and throttle.
    const int axes = std::min(SDL_JoystickNumAxes(pad.joystick), 4);
    for (int a = 0; a < axes; ++a)
        JoystickAxis(pad, a, SDL_JoystickGetAxis(pad.joystick, a));
    if (SDL_JoystickNumHats(pad.joystick) > 0) Hat(pad, SDL_JoystickGetHat(pad.joystick, 0));
}

// Called with an instance id, and does nothing when no pad has it, so a repeated removal is
// harmless.
void SdlInputBackend::Close(SDL_JoystickID instance) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == instance; });
    if (it == pads_.end()) return;
    // Copied first, because erasing the entry invalidates the iterator while the device and
    // handles are still needed.
    const Pad pad = *it;
    pads_.erase(it);
    system_.RemoveDevice(*pad.device);
    if (pad.controller != nullptr) SDL_GameControllerClose(pad.controller);
    if (pad.joystick != nullptr) SDL_JoystickClose(pad.joystick);
}

void SdlInputBackend::ControllerAxis(Pad& pad, int axis, std::int16_t raw) {
    const StickControls sticks = GamepadSticks();
    const float v = AxisValue(raw);
    switch (axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // A trigger rests at 0 and only goes up, so anything negative is cut off. Triggers get
            // no dead zone.
            system_.WriteControl(*pad.device, sticks.leftTrigger, InputValue::Scalar(std::max(0.0f, v)));
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            system_.WriteControl(*pad.device, sticks.rightTrigger, InputValue::Scalar(std::max(0.0f, v)));
            return;
        default:
            break;
    }
    // What is left must be one of the four stick axes, SDL's numbers 0 to 3, which also index
    // pad.axes.
    if (axis < 0 || axis > 3) return;
    // Stored raw, before the dead zone, which needs both axes together: an event for x is combined
    // with the last known y.
    pad.axes[static_cast<std::size_t>(axis)] = v;
    const bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    const int x = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const int y = left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL's y grows downwards; ours grows upwards.
    const Vec2 stick =
        DeadZone({pad.axes[static_cast<std::size_t>(x)], -pad.axes[static_cast<std::size_t>(y)]});
    system_.WriteControl(*pad.device, left ? sticks.leftStick : sticks.rightStick, InputValue::Of(stick));
}

// Axes 0 and 1 form the stick and share a dead zone, 2 is the twist and 3 the throttle, both
// written as they are from -1 to 1. Higher axes are ignored.
void SdlInputBackend::JoystickAxis(Pad& pad, int axis, std::int16_t raw) {
    const JoystickControls& j = JoystickLayoutControls();
    const float v = AxisValue(raw);
    if (axis == 2) {
        system_.WriteControl(*pad.device, j.twist, InputValue::Scalar(v));
    } else if (axis == 3) {
        system_.WriteControl(*pad.device, j.throttle, InputValue::Scalar(v));
    } else if (axis == 0 || axis == 1) {
        pad.axes[static_cast<std::size_t>(axis)] = v;
        system_.WriteControl(*pad.device, j.stick, InputValue::Of(DeadZone({pad.axes[0], -pad.axes[1]})));
    }
}

// SDL reports the hat's whole state as bits, so all four directions are written each time and
// those no longer held are released. Up and right together set two bits: hatUp and hatRight go to
// 1, the others to 0.
void SdlInputBackend::Hat(Pad& pad, std::uint8_t value) {
    const JoystickControls& j = JoystickLayoutControls();
    system_.WriteControl(*pad.device, j.hatUp, Button((value & SDL_HAT_UP) != 0));
    system_.WriteControl(*pad.device, j.hatDown, Button((value & SDL_HAT_DOWN) != 0));
    system_.WriteControl(*pad.device, j.hatLeft, Button((value & SDL_HAT_LEFT) != 0));
    system_.WriteControl(*pad.device, j.hatRight, Button((value & SDL_HAT_RIGHT) != 0));
}

// Window points to frame pixels: with a scale of 2, the point (100, 50) becomes (200, 100).
Vec2 SdlInputBackend::MouseInFrame(int x, int y) const {
    return {static_cast<float>(x) * system_.windowScale_.x, static_cast<float>(y) * system_.windowScale_.y};
}

// Gives each finger a slot from touching down to lifting, so its position and press always go to
// the same pair of touch-screen controls. Motion events pass both flags as false.
void SdlInputBackend::Finger(const SDL_TouchFingerEvent& e, bool down, bool up) {
    int slot = -1;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const TouchSlot& s = slots_[static_cast<std::size_t>(i)];
        // A finger is known by touch device and finger id together, as ids from two devices could
        // coincide.
        if (s.used && s.touch == e.touchId && s.finger == e.fingerId) slot = i;
    }
    // Only a finger going down may claim a slot, and it takes the lowest free one.
    if (slot < 0 && down) {
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
            if (!slots_[static_cast<std::size_t>(i)].used) {
                slot = i;
                slots_[static_cast<std::size_t>(i)] = {e.touchId, e.fingerId, true};
                break;
            }
        }
    }
    if (slot < 0) return;  // more fingers than slots, or a finger we never saw go down
    const TouchControls& t = TouchLayoutControls();
    const Vec2 size = system_.screenSize();
    // SDL's 0 to 1 becomes pixels: on a 1280 by 720 screen, (0.25, 0.5) lands at (320, 360).
    const Vec2 position{e.x * size.x, e.y * size.y};
    InputDevice& screen = system_.touchscreen();
    // Written before the press, so the position is already the new one when the press changes; a
    // lifted finger likewise leaves its last position.
    system_.WriteControl(screen, t.position[slot], InputValue::Of(position));
    if (down) system_.WriteControl(screen, t.press[slot], Button(true));
    if (up) {
        system_.WriteControl(screen, t.press[slot], Button(false));
        // Frees the slot for the next finger.
        slots_[static_cast<std::size_t>(slot)].used = false;
    }
}

void SdlInputBackend::Process(const SDL_Event& event) {
    const MouseControls& m = MouseLayoutControls();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key keeps sending key-downs marked as repeats; only the first is a change.
            if (event.key.repeat != 0) return;
            const auto key = KeyFromScancode(event.key.keysym.scancode);
            if (key)
                system_.WriteControl(system_.keyboard(), static_cast<int>(*key),
                                     Button(event.type == SDL_KEYDOWN));
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL can imitate a mouse from touches. Those events are dropped here and in the
            // button and wheel cases, since the finger events already cover them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            system_.WriteControl(system_.mouse(), m.position,
                                 InputValue::Of(MouseInFrame(event.motion.x, event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The event carries its own position, written first so that the click counts where it
            // happened even if no motion event came before it.
            system_.WriteControl(system_.mouse(), m.position,
                                 InputValue::Of(MouseInFrame(event.button.x, event.button.y)));
            int control = -1;
            switch (event.button.button) {
                case SDL_BUTTON_LEFT:
                    control = m.leftButton;
                    break;
                case SDL_BUTTON_RIGHT:
                    control = m.rightButton;
                    break;
                case SDL_BUTTON_MIDDLE:
                    control = m.middleButton;
                    break;
                case SDL_BUTTON_X1:
                    control = m.backButton;
                    break;
                case SDL_BUTTON_X2:
                    control = m.forwardButton;
                    break;
                // Further mouse buttons have no control; the position written above still stands.
                default:
                    return;
            }
            system_.WriteControl(system_.mouse(), control, Button(event.type == SDL_MOUSEBUTTONDOWN));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With flipped ("natural") scrolling SDL reports the opposite signs; multiplying by -1
            // undoes it, so a flipped 1 is written as -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            system_.WriteControl(system_.mouse(), m.scroll,
                                 InputValue::Of({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For added events `which` is a device index, not an instance id.
            OpenController(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEREMOVED:
            // For removals `which` is an instance id. An opened controller is reported both as a
            // controller and as a joystick; whichever comes second finds no pad.
            Close(event.type == SDL_JOYDEVICEREMOVED ? event.jdevice.which : event.cdevice.which);
            return;
        case SDL_JOYDEVICEADDED:
            // Game controllers arrive again as SDL_CONTROLLERDEVICEADDED.
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 || !SDL_IsGameController(event.jdevice.which))
                OpenJoystick(event.jdevice.which);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = Find(event.cbutton.which);
            const int control = GamepadButtonControl(event.cbutton.button);
            if (pad != nullptr && pad->controller != nullptr && control >= 0)
                system_.WriteControl(*pad->device, control, Button(event.type == SDL_CONTROLLERBUTTONDOWN));
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(event.caxis.which);
            if (pad != nullptr && pad->controller != nullptr)
                ControllerAxis(*pad, event.caxis.axis, event.caxis.value);
            return;
        }
        case SDL_JOYAXISMOTION: {
            Pad* pad = Find(event.jaxis.which);
            // A pad opened as a controller also sends raw joystick events with the same instance
            // id. Its joystick handle is null, so they are skipped here and in the two cases
            // below, and nothing is written twice.
            if (pad != nullptr && pad->joystick != nullptr)
                JoystickAxis(*pad, event.jaxis.axis, event.jaxis.value);
            return;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            Pad* pad = Find(event.jbutton.which);
            // The bound keeps the button number inside the layout's button array.
            if (pad != nullptr && pad->joystick != nullptr && event.jbutton.button < kJoystickButtons)
                system_.WriteControl(*pad->device, JoystickLayoutControls().buttons[event.jbutton.button],
                                     Button(event.type == SDL_JOYBUTTONDOWN));
            return;
        }
        case SDL_JOYHATMOTION: {
            Pad* pad = Find(event.jhat.which);
            // Only the first hat is used, as in ReadInitialState.
            if (pad != nullptr && pad->joystick != nullptr && event.jhat.hat == 0)
                Hat(*pad, event.jhat.value);
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) system_.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) system_.SetFocus(false);
            return;
        case SDL_FINGERDOWN:
            Finger(event.tfinger, true, false);
            return;
        case SDL_FINGERMOTION:
            Finger(event.tfinger, false, false);
            return;
        case SDL_FINGERUP:
            Finger(event.tfinger, false, true);
            return;
        default:
            return;
    }
}

}  // namespace platform
