#pragma once
// The boss's health bar with a trailing damage bar. The trailing bar holds where the health was
// for 2 game seconds after the latest hit, then drains towards the health bar at one full bar per
// game second. Health reaches the bar either through OnHealthChange or by the battle UI manager
// setting `healthImage`'s fill directly; every drop of that fill counts as a hit and starts the
// wait again, so the trailing bar drains after each hit (or after the last of a quick series).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "shell/BattleScreenParts.h"

namespace platform {
class Image;
}

class EnemyStatBar : public IEnemyStatBar {
  public:
    static constexpr float kDelaySeconds = 2.0f;  // game seconds from a hit to the drain

    // healthImage: IEnemyStatBar.
    platform::Ref<platform::Image> healthDelayImage;
    bool delayFinished = false;

    void OnHealthChange(float percentage);
    // Waits kDelaySeconds game seconds, then lets the trailing bar drain. `delay` is not used.
    platform::Routine WaitToDelayImage(float delay);

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void RestartDelay();

    float lastHealthFill_ = 1.0f;
    platform::RoutineHandle delayRoutine_;
};
