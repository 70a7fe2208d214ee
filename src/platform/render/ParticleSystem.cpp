/*
 * Spawns, moves and draws short-lived quads. OnFrame leads to Simulate, which first ages and moves
 * the living particles and then walks the cycle clock forward, calling Emit for bursts and for the
 * rate. The random choices all come from Random01, so the order of its calls is part of what a
 * seed reproduces. Draw works out size and colour from age each time and stores neither.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/BuiltinTextures.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void ParticleSystem::OnCreate() {
    particles_.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnFrame() {
    // Particles are only ever seen. A system on its own seed in a world that draws nothing (a
    // headless run) stands still: nothing would see it move, and it cannot move the game's numbers.
    // One on the game's seed keeps its frames, as its first emission draws from the game's stream.
    if (settings.seed != 0 && world().GetSystem<RenderSystem>() == nullptr) return;
    Simulate(settings.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

// SplitMix64: small, fast, and the same numbers on every platform.
float ParticleSystem::Random01() {
    // Seeding waits for the first number, so a seed put in the settings before then counts; later
    // changes to it do nothing.
    if (!seeded_) {
        rng_ = settings.seed != 0 ? settings.seed : Random::Next();
        seeded_ = true;
    }
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// Bursts at time 0 fire here because Simulate picks only bursts later than the step's start.
void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    for (const auto& burst : settings.bursts) {
        if (burst.time <= 0.0f) Emit(burst.count);
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = object().transform.position();
    const float centre = settings.directionDegrees * kDegToRad;
    const float spread = std::clamp(settings.spreadDegrees, 0.0f, 360.0f) * kDegToRad;
    for (int i = 0; i < count; ++i) {
        // A full system drops the rest of the request for good and draws no random numbers for it.
        if (particles_.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
        Particle p;
        const float angle = centre + (Random01() - 0.5f) * spread;
        const float speed = RandomRange(settings.speedMin, settings.speedMax);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.position = origin;
        if (settings.emitRadius > 0.0f) {
            const float a = Random01() * 2.0f * kPi;
            // The square root spreads births evenly over the disc: half the radius holds a quarter
            // of the area, and a draw of 0.25 gives just that half.
            const float r = settings.emitRadius * std::sqrt(Random01());
            p.position += Vec2{std::cos(a), std::sin(a)} * r;
        }
        p.lifetime = std::max(RandomRange(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still advanced
            // in this step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += settings.gravity * dt;
        // The floor at 0 keeps a long step from reversing the motion: drag 30 over 0.05 s would
        // give a factor of -0.5.
        if (settings.drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - settings.drag * dt);
        p.position += p.velocity * dt;
        ++i;
    }

    if (!playing_) return;
    // With looping on, a duration of zero would keep the loop below from ending.
    const float duration = std::max(settings.duration, 1e-3f);
    float from = cycleTime_;
    float remaining = dt;
    while (remaining > 0.0f && playing_) {
        // Reaching the end lands exactly on it, so a cycle never ends a rounding error early or late.
        const bool reachesEnd = remaining >= duration - from;
        const float step = reachesEnd ? duration - from : remaining;
        const float to = reachesEnd ? duration : from + remaining;
        for (const auto& burst : settings.bursts) {
            // Open at the start and closed at the end, so a burst on a step boundary fires once.
            if (burst.time > from && burst.time <= to) Emit(burst.count);
        }
        rateCarry_ += settings.rateOverTime * step;
        // Whole particles are born and the fraction waits: at 10 per second, a step of 0.25 s
        // gives 2.5, so 2 now and 3 in the next.
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
        remaining -= step;
        from = to;
        if (from >= duration) {
            if (!settings.looping) {
                playing_ = false;
            } else {
                // A long step runs on into the next cycle: with duration 1, clock 0.9 and dt 0.3,
                // it takes 0.1 to the end and 0.2 beyond.
                from = 0.0f;
                for (const auto& burst : settings.bursts) {
                    if (burst.time <= 0.0f) Emit(burst.count);
                }
            }
        }
    }
    cycleTime_ = from;
}

void ParticleSystem::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (particles_.empty()) return;
    const TextureId texture = settings.soft ? BuiltinTextures::RadialGlow()->id() : 0;
    ctx.list.Begin(sortingOrder, DrawSpace::World, pass.Blend(settings.blend), texture);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // A size going from 2 to 0.5 is 1.25 at half life, so the edges lie 0.625 from the centre.
        const float half = 0.5f * (settings.startSize + (settings.endSize - settings.startSize) * t);
        const Color c = pass.Shade(Color::Lerp(settings.startColor, settings.endColor, t));
        const Vec2 at = p.position + pass.offset;
        const Vertex bl{{at.x - half, at.y - half}, c, {0.0f, 1.0f}};
        const Vertex br{{at.x + half, at.y - half}, c, {1.0f, 1.0f}};
        const Vertex tr{{at.x + half, at.y + half}, c, {1.0f, 0.0f}};
        const Vertex tl{{at.x - half, at.y + half}, c, {0.0f, 0.0f}};
        ctx.list.AddTriangle(bl, br, tr);
        ctx.list.AddTriangle(bl, tr, tl);
    }
}

}  // namespace platform
