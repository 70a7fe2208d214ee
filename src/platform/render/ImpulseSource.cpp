/*
 * Turns kicks into a view offset that fades out quadratically: GenerateImpulse sets the peak,
 * Advance ages it, and Offset scales a wobble by what remains.
 */
#include "platform/render/ImpulseSource.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ImpulseSource::GenerateImpulse(float force) {
    const float kick = std::fabs(force) * std::max(settings.strength, 0.0f);
    if (kick <= 0.0f) return;
    // A weak kick cannot cut a stronger shake short: peak 2 at half its duration has amplitude
    // 0.5, so a kick of 0.3 keeps 0.5 and restarts the fade.
    peak_ = std::max(Amplitude(), kick);
    age_ = 0.0f;
}

void ImpulseSource::Advance(float realSeconds) {
    if (realSeconds <= 0.0f) return;
    // The clock runs on between shakes, so a new one need not begin at the same phase.
    clock_ += realSeconds;
    if (peak_ <= 0.0f) return;
    age_ += realSeconds;
    if (age_ >= settings.duration) {
        peak_ = 0.0f;
        age_ = 0.0f;
    }
}

void ImpulseSource::Reset() {
    peak_ = 0.0f;
    age_ = 0.0f;
}

float ImpulseSource::Amplitude() const {
    if (peak_ <= 0.0f || settings.duration <= 0.0f) return 0.0f;
    const float left = 1.0f - std::clamp(age_ / settings.duration, 0.0f, 1.0f);
    return peak_ * left * left;
}

Vec2 ImpulseSource::Offset() const {
    const float a = Amplitude();
    if (a <= 0.0f) return {};
    // Two sines per axis at unrelated rates: irregular enough to read as a shake, smooth enough
    // not to flicker.
    const float w = 2.0f * kPi * settings.frequency * clock_;
    const float x = 0.65f * std::sin(w) + 0.35f * std::sin(w * 1.73f + 1.3f);
    const float y = 0.65f * std::sin(w * 1.13f + 0.7f) + 0.35f * std::sin(w * 2.09f + 2.1f);
    return Vec2{x, y * 0.8f} * a;
}

}  // namespace platform
