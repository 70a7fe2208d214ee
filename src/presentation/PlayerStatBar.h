#pragma once
// The player's health bar and drink gauge. Damage drops the red bar at once; a heal moves the
// green preview to the new health and the red bar climbs after it at `delaySpeed` fill per game
// second. The drink gauge drains at the same speed towards the share of drinks left.
//
// The drink count lives here: full on the HUD's first frame in each battle scene, lowered only by
// DrinkVolumeChange() (the player's drink-complete notification, after the heal was applied).

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "shell/BattleScreenParts.h"

namespace platform {
class Image;
}

class PlayerStatBar : public IPlayerStatBar {
  public:
    platform::Ref<platform::Image> healthImage;
    platform::Ref<platform::Image> healthDelayImage;  // authored with the bar; nothing drives it
    platform::Ref<platform::Image> healthDelayImageGreen;
    platform::Ref<platform::Image> drinkVolume;
    std::int32_t maxDrinkCount = 5;
    std::int32_t currentDrinkCount = 0;
    float drinkChangeTargetAmount = 1.0f;
    float delaySpeed = 0.5f;  // fill per game second
    // Told after each drink whether the drink supply is now empty.
    platform::SceneEvent<bool> drinkEmpty;

    // The player's currentHealth / maxHealth.
    void OnHealthChange(float percentage) override;
    void DrinkVolumeChange();

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
