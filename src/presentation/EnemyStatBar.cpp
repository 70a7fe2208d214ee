/*
 * Hits are found by polling: each frame compares the health image's fill with the one seen a frame
 * earlier, and a drop restarts the wait whose end lets the delayed image shrink.
 */
#include "presentation/EnemyStatBar.h"

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void EnemyStatBar::OnHealthChange(float percentage) {
    if (healthImage) healthImage->SetFillAmount(percentage);
}

platform::Routine EnemyStatBar::WaitToDelayImage(float /*delay*/) {
    co_await platform::WaitSeconds(kDelaySeconds);
    delayFinished = true;
}

void EnemyStatBar::OnFirstFrame() {
    if (healthImage) lastHealthFill_ = healthImage->fillAmount();
}

void EnemyStatBar::RestartDelay() {
    // Stopping the earlier wait first keeps it from setting delayFinished in the middle of the new
    // one.
    StopRoutine(delayRoutine_);
    delayFinished = false;
    delayRoutine_ = StartRoutine(WaitToDelayImage(kDelaySeconds));
}

void EnemyStatBar::OnFrame() {
    if (!healthImage || !healthDelayImage) return;
    const float health = healthImage->fillAmount();
    if (health < lastHealthFill_) RestartDelay();
    lastHealthFill_ = health;
    if (healthDelayImage->fillAmount() > health && delayFinished)
        healthDelayImage->SetFillAmount(healthDelayImage->fillAmount() - platform::Time::deltaTime);
}
