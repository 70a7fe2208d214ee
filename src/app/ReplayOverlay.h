#pragma once
// The small bar over a replay being watched in a window: pause, ×0.5 / ×1 / ×2, a progress bar of
// the replay and 返回. The replay plays its recorded input alone, so the viewer's keys, mouse,
// fingers and pad buttons come here straight from the window's events, never into the battle:
//   Space / K / pad A      pause and go on           1 2 3 / pad LB RB   ×0.5 ×1 ×2 (LB RB: slower, faster)
//   Esc / Backspace / pad B   back to where the replay was opened from
// The app paces the replay by `speed()` and steps nothing while `paused()`.

#include <SDL.h>

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class RectTransform;
class Text;
class World;
}  // namespace platform

namespace app {

class ReplayOverlay : public platform::Component {
  public:
    static constexpr std::array<float, 3> kSpeeds{0.5f, 1.0f, 2.0f};

    // Builds the bar on a canvas of its own in the persistent scene.
    static ReplayOverlay& Build(platform::World& world);

    // A window event of the viewer; true when the overlay used it.
    bool HandleEvent(const SDL_Event& event, platform::Vec2 framePixels);
    void TogglePause();
    void SetSpeed(int index);
    // The part of the replay played (0..1), shown on the bar.
    void ShowProgress(float played);

    bool paused() const { return paused_; }
    float speed() const { return kSpeeds[static_cast<std::size_t>(speed_)]; }
    bool leaveAsked() const { return leave_; }

  private:
    bool Click(platform::Vec2 screenPoint);
    void ShowState();

    platform::Ref<platform::Text> pauseLabel_;
    std::array<platform::Ref<platform::Text>, 3> speedLabels_;
    platform::Ref<platform::RectTransform> pauseButton_, backButton_;
    std::array<platform::Ref<platform::RectTransform>, 3> speedButtons_;
    platform::Ref<platform::Image> progress_;
    bool paused_ = false;
    int speed_ = 1;
    bool leave_ = false;
};

}  // namespace app
