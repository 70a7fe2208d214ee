#pragma once
// The screen vignette: a dark frame while the player is below a fifth of its health, and a rounded
// flash on victory that holds for 5 real seconds and then fades out over half a game second.
// The values live here and are written into the scene's vignette every frame. With 减少闪烁 on, the
// victory vignette does not appear at once: it swells to a dimmer peak over a moment.
//
// Lifecycle: on the first frame it takes the first vignette in its scene (and clears it); while
// enabled it listens to the health channel.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Object;
class Vignette;
}  // namespace platform

class FighterHealth;
class DataEvent;

class LowHealthVignette : public platform::Component {
  public:
    static constexpr float kLowHealthIntensity = 0.3f;
    static constexpr float kWinIntensity = 0.35f;
    static constexpr float kWinHoldRealSeconds = 5.0f;
    static constexpr float kWinFadeSeconds = 0.5f;  // game seconds

    // The object carrying the scene's vignette, and the vignette itself.
    platform::Ref<platform::Object> _volume;
    platform::Ref<platform::Vignette> _vignette;
    float intensity = 0.0f;
    bool rounded = false;
    DataEvent* dataEvent = nullptr;

    // Health-channel callback: only the player's record counts.
    void LowHealthCameraEffect(FighterHealth& data);
    void BattleWinEffect();
    platform::Routine FadeVignette(float duration, float startIntensity);
    // The softened victory vignette: a rise over `riseSeconds` (real) to `peak`, the rest of the
    // hold, then the same fade.
    platform::Routine SoftWinVignette(float riseSeconds, float peak);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    platform::Routine FadeAfterHold(float duration, float startIntensity);

    platform::RoutineHandle winFade_;
};
