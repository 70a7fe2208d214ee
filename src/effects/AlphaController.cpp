#include "effects/AlphaController.h"

#include <algorithm>

#include "effects/CharacterSprites.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

void AlphaController::OnCreate() {
    characterRenderers.clear();
    effects::CollectCharacterSprites(object(), false, characterRenderers);
    propBlocks.resize(characterRenderers.size());
}

void AlphaController::OnFrame() {
    // One dim at a time: while it runs, later frames of the same request would only restart the
    // ramp and keep the fighter from ever dimming.
    if (!canFade || IsRunning(dim_)) return;
    StopAllRoutines();  // a restore under way gives way to the new dim
    restoring_ = false;
    dim_ = StartRoutine(Dim());
}

platform::Routine AlphaController::Dim() {
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
        elapsed += platform::Time::deltaTime;
        const float t = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        for (std::size_t i = 0; i < characterRenderers.size(); ++i) {
            const platform::Renderer* sprite = characterRenderers[i].Get();
            if (sprite == nullptr) continue;
            const float a = sprite->color.a;
            WriteAlpha(i, a + (minAlpha - a) * t);
        }
        co_await platform::NextFrame();
    }
    co_await platform::WaitRealSeconds(kHoldRealSeconds);
    EndFade();
}

void AlphaController::EndFade() {
    canFade = false;
    StopAllRoutines();
    dim_ = {};
    restoring_ = true;
    StartRoutine(Restore());
}

platform::Routine AlphaController::Restore() {
    float elapsed = 0.0f;
    while (elapsed < RestoreFadeDuration) {
        elapsed += platform::Time::unscaledDeltaTime;
        const float t = std::clamp(elapsed / RestoreFadeDuration, 0.0f, 1.0f);
        WriteAlphaToAll(kRestoreFromAlpha + (1.0f - kRestoreFromAlpha) * t);
        co_await platform::NextFrame();
    }
    WriteAlphaToAll(1.0f);
    restoring_ = false;
}

void AlphaController::WriteAlpha(std::size_t i, float alpha) {
    platform::Renderer* sprite = characterRenderers[i].Get();
    if (sprite == nullptr) return;
    sprite->GetPropertyBlock(propBlocks[i]);
    // "_Color" multiplies the renderer's own colour, which is already in: only the alpha is ours.
    const platform::Color current = propBlocks[i].GetColor(platform::material::kColor);
    propBlocks[i].SetColor(platform::material::kColor, current.WithAlpha(alpha));
    sprite->SetPropertyBlock(propBlocks[i]);
}

void AlphaController::WriteAlphaToAll(float alpha) {
    for (std::size_t i = 0; i < characterRenderers.size(); ++i)
        WriteAlpha(i, alpha);
}

void AlphaController::OnDisable() {
    // The routines end with the fighter's activity; it must not come back half transparent.
    const bool changed = canFade || IsRunning(dim_) || restoring_;
    canFade = false;
    StopAllRoutines();
    dim_ = {};
    restoring_ = false;
    if (changed) WriteAlphaToAll(1.0f);
}
