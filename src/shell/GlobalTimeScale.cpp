/*
 * Keeps the separate holds on time in one static record and derives the platform's time scale from
 * them after each change. Every setter of a layer fetches the record through Current(), which
 * first discards it if the clocks were reset, changes one field and calls Apply(). The physics
 * step is no part of the record and goes straight to the clock.
 */
#include "shell/GlobalTimeScale.h"

#include <cstdint>

#include "platform/core/Time.h"

using platform::Time;

GlobalTimeScale::Layers& GlobalTimeScale::Current() {
    static Layers layers;
    static std::uint64_t run = Time::resets;
    if (run != Time::resets) {
        // The clocks started afresh (scale 1, normal step): nothing held before holds now.
        layers = Layers{};
        run = Time::resets;
    }
    return layers;
}

void GlobalTimeScale::Apply(const Layers& layers) {
    // A hold outranks the speed without erasing it: with paused set and playSpeed at 0.3 the scale
    // is 0, and clearing paused brings back 0.3.
    Time::timeScale = layers.countdownFrozen || layers.paused ? 0.0f : layers.playSpeed;
}

void GlobalTimeScale::SetCountdownFrozen(bool frozen) {
    Layers& layers = Current();
    layers.countdownFrozen = frozen;
    Apply(layers);
}

bool GlobalTimeScale::CountdownFrozen() {
    return Current().countdownFrozen;
}

void GlobalTimeScale::SetPaused(bool paused) {
    Layers& layers = Current();
    layers.paused = paused;
    Apply(layers);
}

bool GlobalTimeScale::Paused() {
    return Current().paused;
}

void GlobalTimeScale::StartSlowMotion(float scale) {
    Layers& layers = Current();
    layers.playSpeed = scale;
    Apply(layers);
}

void GlobalTimeScale::EndSlowMotion() {
    StartSlowMotion(kNormalSpeed);
}

void GlobalTimeScale::SetPhysicsStep(float seconds) {
    Time::fixedDeltaTime = seconds;
}

float GlobalTimeScale::PlaySpeed() {
    return Current().playSpeed;
}

void GlobalTimeScale::Reset() {
    Layers& layers = Current();
    layers = Layers{};
    Apply(layers);
    // Clearing the layers does not touch the step, so it is put back separately.
    Time::fixedDeltaTime = kNormalPhysicsStep;
}
