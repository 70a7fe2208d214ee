#include "presentation/PlayerStatBar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void PlayerStatBar::OnFirstFrame() {
    currentDrinkCount = maxDrinkCount;
    drinkChangeTargetAmount = 1.0f;
}

void PlayerStatBar::OnHealthChange(float percentage) {
    if (!healthImage || !healthDelayImageGreen) return;
    if (percentage < healthImage->fillAmount()) {
        healthImage->SetFillAmount(percentage);
        healthDelayImageGreen->SetFillAmount(percentage);
        return;
    }
    // A rise with no drinks left is not a drink: the bars stay as they are.
    if (currentDrinkCount == 0) return;
    healthDelayImageGreen->SetFillAmount(percentage);
}

void PlayerStatBar::OnFrame() {
    const float step = platform::Time::deltaTime * delaySpeed;
    // Both glides stop on their target rather than a frame's step past it: the red bar never shows
    // more health than the preview, the gauge never fewer drinks than are left.
    if (healthImage && healthDelayImageGreen) {
        const float target = healthDelayImageGreen->fillAmount();
        if (target > healthImage->fillAmount())
            healthImage->SetFillAmount(std::min(healthImage->fillAmount() + step, target));
    }
    if (drinkVolume && drinkVolume->fillAmount() > drinkChangeTargetAmount)
        drinkVolume->SetFillAmount(std::max(drinkVolume->fillAmount() - step, drinkChangeTargetAmount));
}

void PlayerStatBar::DrinkVolumeChange() {
    bool empty = false;
    if (currentDrinkCount < 2 || currentDrinkCount > maxDrinkCount) {
        currentDrinkCount = 0;
        empty = true;
    } else {
        --currentDrinkCount;
    }
    drinkEmpty.Invoke(empty);
    // A supply of no drinks at all has nothing to show.
    drinkChangeTargetAmount =
        maxDrinkCount > 0 ? static_cast<float>(currentDrinkCount) / static_cast<float>(maxDrinkCount) : 0.0f;
}
