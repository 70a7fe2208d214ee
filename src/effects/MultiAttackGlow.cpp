/*
 * Drives the light from attack events: SetupLight picks a target and a hold time, and GlowRoutine
 * ramps the light to that target, waits and puts it out. The routine reads both members as it
 * runs, so changing them alters a glow in progress.
 */
#include "effects/MultiAttackGlow.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Light2D.h"

void MultiAttackGlow::OnCreate() {
    light2D = GetComponent<platform::Light2D>();
}

void MultiAttackGlow::OnFirstFrame() {
    EndMultiAttack();
}

void MultiAttackGlow::SetLight(float value) {
    if (platform::Light2D* light = light2D.Get()) light->intensity = value;
}

void MultiAttackGlow::EndMultiAttack() {
    SetLight(0.0f);
    intensity = 0.0f;
}

void MultiAttackGlow::SetupLight(int index, int ballCount) {
    StopAllRoutines();
    if (index == 4 || index == 5 || index == 8 || index == kAttackEndIndex) {
        EndMultiAttack();
        return;
    }
    duration = kHoldSeconds;
    switch (ballCount) {
        case 2:
            intensity = brightness_.twoBalls;
            break;
        case 3:
            intensity = brightness_.threeBalls;
            break;
        case 4:
            intensity = brightness_.fourBalls;
            break;
        default:
            // On MultiAttack, index 7 with one ball gives 2 for 1 second, while index 3 with one
            // ball gives a target of 0.
            if (ballCount == 1 && index >= 6) {
                intensity = brightness_.comboVariant;
                duration = kComboVariantHoldSeconds;
            } else {
                intensity = 0.0f;  // a single plain ball, or a count no technique has
            }
    }
    StartRoutine(GlowRoutine());
}

platform::Routine MultiAttackGlow::GlowRoutine() {
    float t = 0.0f;
    do {
        // Each frame closes a share t of the remaining gap: towards 10 in 0.1 s frames the light
        // goes 0, 1, 2.8. At t = 1 the whole gap closes.
        t += platform::Time::deltaTime;
        if (platform::Light2D* light = light2D.Get())
            light->intensity += std::clamp(t, 0.0f, 1.0f) * (intensity - light->intensity);
        co_await platform::NextFrame();
    } while (t < 1.0f);
    co_await platform::WaitRealSeconds(duration);
    EndMultiAttack();
}
