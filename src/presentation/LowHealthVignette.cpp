/*
 * The health callback and the victory routines write the same two values, intensity and rounded,
 * and OnFrame copies whatever was written last into the vignette. BattleWinEffect picks one of two
 * routines by the accessibility settings; both hold for a while and end in FadeAfterHold, which
 * clears the values again. The waiting runs on real time, the final fade on game time.
 */
#include "presentation/LowHealthVignette.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Vignette.h"
#include "shell/Accessibility.h"
#include "shell/EventChannels.h"
#include "shell/FighterHealth.h"

namespace {

// Depth first, a parent before its children; null when nothing in the subtree carries a vignette.
platform::Object* FirstWithVignette(platform::Object& o) {
    if (o.GetComponent<platform::Vignette>() != nullptr) return &o;
    for (platform::Object* child : o.children()) {
        if (platform::Object* found = FirstWithVignette(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void LowHealthVignette::OnEnable() {
    if (dataEvent != nullptr)
        dataEvent->onEventRaised.AddListener(this, &LowHealthVignette::LowHealthCameraEffect);
}

void LowHealthVignette::OnDisable() {
    if (dataEvent != nullptr)
        dataEvent->onEventRaised.RemoveListener(this, &LowHealthVignette::LowHealthCameraEffect);
}

void LowHealthVignette::OnFirstFrame() {
    // A _volume assigned beforehand is kept, and the search is skipped.
    if (!_volume && object().scene() != nullptr) {
        for (platform::Object* root : object().scene()->roots()) {
            if (root->IsDestroyed()) continue;
            if (platform::Object* found = FirstWithVignette(*root)) {
                _volume = found;
                break;
            }
        }
    }
    if (!_volume) return;
    if (platform::Vignette* v = _volume->GetComponent<platform::Vignette>()) {
        _vignette = v;
        intensity = 0.0f;
        rounded = false;
    }
}

void LowHealthVignette::OnFrame() {
    if (platform::Vignette* v = _vignette.Get()) {
        v->intensity = intensity;
        v->rounded = rounded;
    }
}

void LowHealthVignette::LowHealthCameraEffect(FighterHealth& data) {
    if (data.object().tag != "Player") return;
    // The comparison is strict: with a maximum of 100, a health of 19 darkens the screen and 20
    // does not. Healing back to the limit clears it on the next event.
    intensity = data.currentHealth < data.maxHealth / 5.0f ? kLowHealthIntensity : 0.0f;
    rounded = false;
}

void LowHealthVignette::BattleWinEffect() {
    // Ends the routine of an earlier victory, so that two of them never write intensity in turn.
    StopRoutine(winFade_);
    const AccessibilitySettings comfort = Accessibility();
    const float peak = kWinIntensity * comfort.FlashStrength();
    rounded = true;
    if (comfort.FlashRiseSeconds() > 0.0f) {
        // 减少闪烁: no sudden frame; the vignette swells from where it is to a dimmer peak.
        winFade_ = StartRoutine(SoftWinVignette(comfort.FlashRiseSeconds(), peak));
        return;
    }
    intensity = peak;
    winFade_ = StartRoutine(FadeVignette(kWinFadeSeconds, peak));
}

platform::Routine LowHealthVignette::SoftWinVignette(float riseSeconds, float peak) {
    // The rise is part of the hold: the vignette still starts to fade 5 real seconds after the
    // victory, as it does without the setting.
    const float from = intensity;
    float risen = 0.0f;
    while (risen < riseSeconds) {
        const float t = std::clamp(risen / riseSeconds, 0.0f, 1.0f);
        // A smooth step from the present value to the peak, slow at both ends: a quarter of the
        // way through the time it has covered about 0.16 of the distance, halfway exactly 0.5.
        intensity = from + (peak - from) * t * t * (3.0f - 2.0f * t);
        risen += platform::Time::unscaledDeltaTime;
        co_await platform::NextFrame();
    }
    // The loop ends before it writes t = 1, so the exact peak is set here.
    intensity = peak;
    co_await platform::WaitRealSeconds(kWinHoldRealSeconds - riseSeconds);
    co_await FadeAfterHold(kWinFadeSeconds, peak);
}

platform::Routine LowHealthVignette::FadeVignette(float duration, float startIntensity) {
    co_await platform::WaitRealSeconds(kWinHoldRealSeconds);
    co_await FadeAfterHold(duration, startIntensity);
}

platform::Routine LowHealthVignette::FadeAfterHold(float duration, float startIntensity) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Falls evenly from startIntensity: with a duration of 0.5, half of it is left after 0.25
        // game seconds.
        intensity = startIntensity * (1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    // The routine is about to end, so its handle is dropped and a later victory finds nothing to
    // stop.
    winFade_ = {};
    intensity = 0.0f;
    rounded = false;
}
