#pragma once
// Shared set-up for the input tests: SDL with joysticks and game controllers, an InputSystem fed
// from the SDL queue, injected keyboard, mouse and finger events, and virtual SDL gamepads.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"

namespace platform::testing {

class SdlInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0)
            << SDL_GetError();
    }

    void SetUp() override {
        Log::SetQuiet(true);
        Time::Reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        system = std::make_unique<InputSystem>();
    }

    void TearDown() override {
        for (SDL_Joystick* j : pads)
            SDL_JoystickClose(j);
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) {
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        }
        pads.clear();
        Pump();
        system.reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Everything SDL queued goes to the input system, as the app's event loop does it.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (system) system->HandleEvent(e);
        }
    }

    // One frame of `seconds` real time: events in, then the input update.
    void Frame(double seconds = 1.0 / 200.0) {
        Time::unscaledTime += seconds;
        Pump();
        system->OnInput();
    }

    static void PushKey(SDL_Scancode scancode, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scancode;
        SDL_PushEvent(&e);
    }
    void Key(SDL_Scancode scancode, bool down) {
        PushKey(scancode, down);
        Frame();
    }

    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1.0f;
        SDL_PushEvent(&e);
    }

    static void PushMouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    // A virtual SDL game controller (or plain joystick), plugged in and seen by the system.
    SDL_Joystick* AttachPad(bool gameController = true) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = gameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_FLIGHT_STICK;
        desc.naxes = gameController ? SDL_CONTROLLER_AXIS_MAX : 4;
        desc.nbuttons = gameController ? SDL_CONTROLLER_BUTTON_MAX : 8;
        desc.nhats = gameController ? 0 : 1;
        desc.name = gameController ? "Test Gamepad" : "Test Stick";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        EXPECT_NE(j, nullptr) << SDL_GetError();
        if (gameController) {
            // Triggers read the whole axis range as 0..1: the axis minimum is "not pulled".
            SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
            SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        }
        pads.push_back(j);
        Frame();
        return j;
    }
    void PadButton(SDL_Joystick* j, int button, bool down) {
        SDL_JoystickSetVirtualButton(j, button, down ? SDL_PRESSED : SDL_RELEASED);
        Frame();
    }
    void PadAxis(SDL_Joystick* j, int axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(j, axis, value);
        Frame();
    }
    void DetachPad(SDL_Joystick* j) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(j);
        std::erase(pads, j);
        SDL_JoystickClose(j);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        Frame();
    }

    std::unique_ptr<InputSystem> system;
    std::vector<SDL_Joystick*> pads;
};

// Records every phase of the actions it listens to, as "Action:phase".
struct PhaseLog {
    std::vector<std::string> lines;
    void Listen(InputAction& action) {
        for (ActionCallback* c : {&action.started, &action.performed, &action.canceled}) {
            c->Add([this](const CallbackContext& ctx) {
                lines.push_back(ctx.action->name() + ":" + std::string(PhaseName(ctx.phase)));
            });
        }
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace platform::testing
