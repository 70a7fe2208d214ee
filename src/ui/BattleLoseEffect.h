#pragma once
// The defeat: 2 real seconds after the call the screen fades to black over `fadeDuration` game
// seconds, the defeat sound plays, and 1.2 real seconds later the game-over image appears.
// TriggerGameOver is guarded only by the fade panel: once it is on, further calls do nothing.
//
// Lifecycle: the fade panel and the image are switched off on the first frame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class Image;
}  // namespace platform

class AudioEvent;

class BattleLoseEffect : public platform::Component {
  public:
    static constexpr float kFadeDelayRealSeconds = 2.0f;
    static constexpr float kImageDelayRealSeconds = 1.2f;

    platform::Ref<platform::Image> fadePanel;
    platform::Ref<platform::Image> gameOverImage;
    float fadeDuration = 1.5f;  // game seconds
    AudioEvent* audioEvent = nullptr;
    platform::AudioClip* baizhenClip = nullptr;

    void TriggerGameOver();
    platform::Routine GameOverRoutine();

  protected:
    void OnFirstFrame() override;
};
