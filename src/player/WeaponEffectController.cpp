/*
 * Drives a shader effect on a weapon's material from two animation events, one for charging up and
 * one for fading out. Each event starts a routine that writes the progress value frame by frame.
 * Both routines share currentRoutine, so starting one stops the other. EnsureMaterial makes the
 * private material on first need and turns the work away while no renderer is set.
 */
#include "player/WeaponEffectController.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace mat = platform::material;

void WeaponEffectController::OnCreate() {
    auto* animator = GetComponentInParent<platform::Animator>();
    if (animator == nullptr) return;
    animator->AddEventHandler(kQuickChargeEvent, *this,
                              [this](const platform::AnimationEvent& e) { QuickCharge(e.intParameter); });
    animator->AddEventHandler(kEndChargeEvent, *this, std::function<void()>([this] { EndCharge(); }));
}

void WeaponEffectController::OnFirstFrame() {
    if (!EnsureMaterial()) return;
    // The clone inherits the keyword and progress of the shared material, so both are set to the
    // off state here.
    weaponMat->DisableKeyword(mat::kEnableEffect);
    SetProgress(0.0f);
}

void WeaponEffectController::OnDestroy() {
    weaponMat.reset();
}

bool WeaponEffectController::EnsureMaterial() {
    if (weaponMat) return true;
    platform::Renderer* sprite = weaponSprite.Get();
    if (sprite == nullptr) return false;
    weaponMat = sprite->sharedMaterial()->Clone();
    // The clone has to go back onto the renderer, or later writes to weaponMat would not show on
    // it.
    sprite->SetSharedMaterial(weaponMat);
    return true;
}

void WeaponEffectController::SetProgress(float progress) {
    if (weaponMat) weaponMat->SetFloat(mat::kChargeProgress, progress);
}

float WeaponEffectController::Progress() const {
    return weaponMat ? weaponMat->GetFloat(mat::kChargeProgress) : 0.0f;
}

void WeaponEffectController::QuickCharge(int targetColorMode) {
    // Stopped before the handle is overwritten; otherwise the old routine would run on and both
    // would write the progress.
    StopRoutine(currentRoutine);
    platform::Log::Warning("启动shader特效");
    if (!EnsureMaterial()) return;
    weaponMat->EnableKeyword(mat::kEnableEffect);
    SetColorModeImmediately(targetColorMode);
    currentRoutine = StartRoutine(QuickChargeRoutine());
}

void WeaponEffectController::SetColorModeImmediately(int targetMode) {
    if (!EnsureMaterial()) return;
    // Out-of-range modes go to the nearest end: 7 becomes 3 and -1 becomes 0.
    weaponMat->SetFloat(mat::kColorMode, static_cast<float>(std::clamp(targetMode, 0, kMaxColorMode)));
}

void WeaponEffectController::EndCharge() {
    StopRoutine(currentRoutine);
    if (!EnsureMaterial()) return;
    currentRoutine = StartRoutine(FadeOutEffect());
}

platform::Routine WeaponEffectController::QuickChargeRoutine() {
    // A charge begins at 0 even when it cuts off a fade that still had some glow left.
    SetProgress(0.0f);
    float elapsed = 0.0f;
    while (elapsed < kChargeSeconds) {
        elapsed += platform::Time::deltaTime;
        SetProgress(std::clamp(elapsed / kChargeSeconds, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetProgress(1.0f);
    currentRoutine = {};
}

platform::Routine WeaponEffectController::FadeOutEffect() {
    const float start = Progress();
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        elapsed += platform::Time::deltaTime;
        // Scaling by the progress found at the start avoids a jump when a charge is cut short:
        // from 0.6, half way through the fade gives 0.5 × 0.6 = 0.3.
        SetProgress((1.0f - std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f)) * start);
        co_await platform::NextFrame();
    }
    // The keyword stays on until the fade is over, since the falling progress belongs to the
    // effect it enables.
    if (weaponMat) weaponMat->DisableKeyword(mat::kEnableEffect);
    SetProgress(0.0f);
    currentRoutine = {};
}
