#pragma once
// A simple particle system in world space: particles are born at the object (in a disc of
// `emitRadius`), fly out in a cone, fall with gravity, slow with drag, and change size and colour
// over their life. Emission comes from a rate while playing, from bursts at set times of each cycle,
// or from Emit(n). The system draws from its own stream, fixed by `seed` (or seeded once from
// platform::Random), so effects never shift the game's own random numbers and a run replays identically.

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

struct ParticleSettings {
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };

    float duration = 1.0f;  // one cycle, seconds
    bool looping = false;
    bool playOnEnable = false;
    bool useUnscaledTime = false;  // real time (effects that must move while the game is slowed)
    float rateOverTime = 0.0f;     // particles per second while playing
    std::vector<Burst> bursts;
    int maxParticles = 256;

    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
    float speedMin = 5.0f, speedMax = 15.0f;
    float directionDegrees = 90.0f;  // centre of the cone, counter-clockwise from +x
    float spreadDegrees = 360.0f;    // full width of the cone
    float emitRadius = 0.0f;
    Vec2 gravity{0.0f, -60.0f};
    float drag = 0.0f;  // fraction of velocity lost per second

    float startSize = 2.0f, endSize = 0.5f;  // world units across
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    BlendMode blend = BlendMode::Alpha;
    bool soft = true;  // round soft dots (else flat squares)
    // 0: take a seed from platform::Random on first use (so a run's --seed fixes it too).
    std::uint64_t seed = 0;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Renderer {
  public:
    ParticleSettings settings;

    // Starts a cycle from its beginning (bursts fire again); live particles stay.
    void Play();
    // Ends emission; live particles fly out their lives unless `clear`.
    void Stop(bool clear = false);
    // Spawns `count` particles now, playing or not (up to maxParticles alive).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    // Advances the system by `seconds` (the frame tick does this with the frame time).
    void Simulate(float seconds);
    // Restarts the random sequence.
    void SetSeed(std::uint64_t seed) {
        rng_ = seed;
        seeded_ = true;
    }

    bool isPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
    bool TakesEffects() const override { return false; }

  private:
    float Random01();
    float RandomRange(float lo, float hi) { return lo + (hi - lo) * Random01(); }

    std::vector<Particle> particles_;
    std::uint64_t rng_ = 0;
    bool seeded_ = false;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
};

}  // namespace platform
