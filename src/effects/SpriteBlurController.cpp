/*
 * Animates one blur value across a character's figures and sprites. Creation collects the
 * renderers and binds the clip events; TriggerBlur starts a routine that raises and lowers the
 * value, and WriteBlur hands each value to every renderer still present. The flag isBlurring gates
 * new pulses and is cleared by the pulse's end, StopBlur or disabling.
 */
#include "effects/SpriteBlurController.h"

#include <algorithm>

#include "effects/CharacterSprites.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

void SpriteBlurController::OnCreate() {
    childSprites.clear();
    effects::CollectCharacterSprites(object(), true, childSprites);
    // The two lists run in parallel: block i belongs to sprite i, so they must keep the same size
    // and order.
    propertyBlocks.resize(childSprites.size());
    for (std::size_t i = 0; i < childSprites.size(); ++i)
        childSprites[i]->GetPropertyBlock(propertyBlocks[i]);

    if (auto* animator = GetComponentInParent<platform::Animator>()) {
        animator->AddEventHandler(kTriggerBlurEvent, *this, std::function<void()>([this] { TriggerBlur(); }));
        animator->AddEventHandler(kStopBlurEvent, *this, std::function<void()>([this] { StopBlur(); }));
    }
}

void SpriteBlurController::TriggerBlur() {
    if (isBlurring) {
        platform::Log::Warning("SpriteBlurController：已经在执行模糊中，本次调用忽略");
        return;
    }
    // Set before the routine starts, because a pulse with a duration of 0 reaches its end without
    // waiting and clears the flag there.
    isBlurring = true;
    StartRoutine(Pulse(blurDuration));
}

void SpriteBlurController::StopBlur() {
    WriteBlur(0.0f);
    isBlurring = false;
}

// The duration is a copy, so changing blurDuration affects the next pulse only, whereas
// blurStrength is read afresh for each write. With strength 1, duration 0.1 and frames of 0.04 s,
// the rise writes 0.4, 0.8, 1 and the fall 0.6, 0.2, 0.
platform::Routine SpriteBlurController::Pulse(float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime;
        WriteBlur(blurStrength * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    WriteBlur(blurStrength);
    elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime;
        WriteBlur(blurStrength * (1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await platform::NextFrame();
    }
    WriteBlur(0.0f);
    isBlurring = false;
}

void SpriteBlurController::WriteBlur(float amount) {
    for (std::size_t i = 0; i < childSprites.size(); ++i) {
        platform::Renderer* sprite = childSprites[i].Get();
        if (sprite == nullptr) continue;
        // Reading the sprite's current block first keeps overrides that others have set since the
        // last write.
        sprite->GetPropertyBlock(propertyBlocks[i]);
        propertyBlocks[i].SetFloat(platform::material::kBlurAmount, amount);
        sprite->SetPropertyBlock(propertyBlocks[i]);
    }
}

void SpriteBlurController::OnDisable() {
    // The pulse ends with the fighter's activity; it must not leave the fighter smeared, nor the
    // controller thinking a pulse still runs.
    if (isBlurring) StopBlur();
}
