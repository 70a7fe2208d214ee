#pragma once
// A camera shake source. GenerateImpulse(force) kicks the shake to `force × strength` world units;
// the kick dies away to exactly zero over `duration` seconds, shaking at about `frequency` Hz along
// a fixed, smooth pattern (the same shake every run). A kick while one is still running takes
// whichever is stronger and restarts the decay.
//
// The shake runs on real time: in slow motion (time scale 0.1) a knock-out still shakes at a
// readable speed instead of freezing into a crawl.

#include "platform/core/Math.h"

namespace platform {

struct ImpulseSettings {
    float strength = 1.0f;  // world units per unit of force
    float duration = 0.35f;
    float frequency = 16.0f;
    float defaultForce = 1.0f;  // what GenerateImpulse() without a force uses
};

class ImpulseSource {
  public:
    ImpulseSettings settings;

    void GenerateImpulse() { GenerateImpulse(settings.defaultForce); }
    void GenerateImpulse(float force);
    // Advances the shake by real seconds.
    void Advance(float realSeconds);
    void Reset();

    // The camera displacement now, world units.
    Vec2 Offset() const;
    // Remaining amplitude now (world units); 0 once the shake has died out.
    float Amplitude() const;
    bool IsShaking() const { return Amplitude() > 0.0f; }

  private:
    float peak_ = 0.0f;
    float age_ = 0.0f;
    float clock_ = 0.0f;  // drives the shake pattern; never resets, so kicks do not repeat a phase
};

}  // namespace platform
