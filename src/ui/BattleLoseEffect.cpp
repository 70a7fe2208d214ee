/*
 * Plays the defeat as one routine on two clocks: the pauses before and after the fade count real
 * seconds, while the fade itself adds up frame time.
 */
#include "ui/BattleLoseEffect.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/EventChannels.h"

void BattleLoseEffect::OnFirstFrame() {
    // TriggerGameOver starts only while this panel is disabled, so it has to be off beforehand.
    if (fadePanel) fadePanel->SetEnabled(false);
    if (gameOverImage) gameOverImage->SetEnabled(false);
}

void BattleLoseEffect::TriggerGameOver() {
    if (fadePanel && !fadePanel->enabled()) StartRoutine(GameOverRoutine());
}

platform::Routine BattleLoseEffect::GameOverRoutine() {
    co_await platform::WaitRealSeconds(kFadeDelayRealSeconds);
    if (fadePanel) fadePanel->SetEnabled(true);
    float elapsed = 0.0f;
    // A duration of zero skips the loop, and with it the division. At 1.5, an elapsed 0.75 gives
    // alpha 0.5.
    while (elapsed < fadeDuration) {
        const float alpha = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        if (fadePanel) fadePanel->color = platform::Color(0.0f, 0.0f, 0.0f, alpha);
        elapsed += platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    if (audioEvent != nullptr) audioEvent->RaisedEvent(baizhenClip);
    co_await platform::WaitRealSeconds(kImageDelayRealSeconds);
    if (gameOverImage) gameOverImage->SetEnabled(true);
}
