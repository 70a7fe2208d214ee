#pragma once
// Fingers for the touch-control tests: a headless world with an input system and a 1920 x 1080
// screen, a screen-sized canvas, and fingers pressed, moved and lifted through the same SDL
// events a phone delivers (positions in screen pixels).

#include <SDL_events.h>

#include <string>

#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace touch_testing {

class TouchWorldTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        input = &world.EmplaceSystem<platform::InputSystem>();
        input->SetScreenSize(kScreen);
        platform::Canvas::SetScreenSize(kScreen);
        canvas = &world.CreateObject("touchCanvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
    }
    void TearDown() override { platform::Canvas::SetScreenSize(platform::kReferenceResolution); }

    // A rectangle of the canvas, its top-left corner at `topLeft` (pixels), pivot at `pivot`.
    platform::RectTransform& MakeRect(const std::string& name, platform::Vec2 topLeft, platform::Vec2 size,
                                      platform::Object* parent = nullptr) {
        platform::Object& o = (parent != nullptr ? *parent : *canvas).CreateChild(name);
        auto& rt = o.AddComponent<platform::RectTransform>();
        rt.Place({0.0f, 0.0f}, size, topLeft);
        return rt;
    }

    // Each finger event goes in now and is delivered at the start of the next frame.
    void Down(SDL_FingerID id, platform::Vec2 px) { Push(SDL_FINGERDOWN, id, px); }
    void Move(SDL_FingerID id, platform::Vec2 px) { Push(SDL_FINGERMOTION, id, px); }
    void Up(SDL_FingerID id, platform::Vec2 px) { Push(SDL_FINGERUP, id, px); }

    static constexpr platform::Vec2 kScreen{1920.0f, 1080.0f};
    platform::InputSystem* input = nullptr;
    platform::Object* canvas = nullptr;

  private:
    void Push(Uint32 type, SDL_FingerID id, platform::Vec2 px) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = px.x / kScreen.x;
        e.tfinger.y = px.y / kScreen.y;
        e.tfinger.pressure = 1.0f;
        input->HandleEvent(e);
    }
};

}  // namespace touch_testing
