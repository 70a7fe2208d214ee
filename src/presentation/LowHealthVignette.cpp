#include "presentation/LowHealthVignette.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Vignette.h"
#include "shell/EventChannels.h"
#include "shell/FighterHealth.h"

namespace {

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
    intensity = data.currentHealth < data.maxHealth / 5.0f ? kLowHealthIntensity : 0.0f;
    rounded = false;
}

void LowHealthVignette::BattleWinEffect() {
    StopRoutine(winFade_);
    intensity = kWinIntensity;
    rounded = true;
    winFade_ = StartRoutine(FadeVignette(kWinFadeSeconds, kWinIntensity));
}

platform::Routine LowHealthVignette::FadeVignette(float duration, float startIntensity) {
    co_await platform::WaitRealSeconds(kWinHoldRealSeconds);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        intensity = startIntensity * (1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += platform::Time::deltaTime;
        co_await platform::NextFrame();
    }
    winFade_ = {};
    intensity = 0.0f;
    rounded = false;
}
