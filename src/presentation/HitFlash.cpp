/*
 * A hit event starts a countdown in unscaled time, and each frame then holds, fades or clears the
 * flash amount on the renderer. Strength, length and fading are sampled once at the start, so a
 * settings change shows only from the next flash on.
 */
#include "presentation/HitFlash.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "player/Data.h"
#include "presentation/FlashStrength.h"

void HitFlash::OnCreate() {
    if (!target) target = GetComponent<platform::Renderer>();
    if (Data* record = GetComponent<Data>()) {
        record->OnTakeDamage.AddListener(this, &HitFlash::OnStruck);
        record->OnTakeLightDamage.AddListener(this, &HitFlash::OnStruck);
        // The last blow flashes too.
        record->OnDie.AddListener(this, &HitFlash::Flash);
    }
}

void HitFlash::Flash() {
    seconds_ = HitFlashSeconds();
    strength_ = HitFlashStrength();
    fades_ = HitFlashFades();
    remaining_ = seconds_;
    Apply(strength_);
}

void HitFlash::OnFrame() {
    if (remaining_ <= 0.0f) return;
    remaining_ -= platform::Time::unscaledDeltaTime;
    if (remaining_ <= 0.0f) {
        Apply(0.0f);
    } else if (fades_) {
        // Linear in the time left: with half of seconds_ remaining, half of strength_ is applied.
        Apply(strength_ * remaining_ / seconds_);
    }
}

void HitFlash::OnDisable() {
    // The countdown is dropped here, so a flash cut short has to be cleared now.
    if (remaining_ > 0.0f) Apply(0.0f);
    remaining_ = 0.0f;
}

void HitFlash::Apply(float amount) {
    platform::Renderer* renderer = target.Get();
    if (renderer == nullptr) return;
    renderer->GetPropertyBlock(block_);
    block_.SetFloat(platform::material::kFlash, amount);
    renderer->SetPropertyBlock(block_);
}
