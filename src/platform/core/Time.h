#pragma once
// Frame and physics clocks. The frame loop writes these; everything else reads them, and game code
// sets timeScale, fixedDeltaTime and targetFrameRate.

#include <cstdint>

namespace platform {

struct Time {
    // Scaled seconds of this frame (unscaled frame time, capped by maximumDeltaTime, times timeScale).
    // Inside a physics tick it is the physics step length, as game code expects there.
    static inline float deltaTime = 0.0f;
    // Seconds of this frame before scaling and capping.
    static inline float unscaledDeltaTime = 0.0f;
    // Global time scale; 0 stops scaled waits and physics ticks.
    static inline float timeScale = 1.0f;
    // Length of one physics tick in scaled seconds; may change between any two ticks.
    static inline float fixedDeltaTime = 0.02f;
    // A single frame never feeds more than this many seconds into the clocks.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Sum of scaled frame times.
    static inline double time = 0.0;
    // "Real time": the sum of unscaled frame times, never the wall clock.
    static inline double unscaledTime = 0.0;
    // Scaled time at the current (or last) physics tick.
    static inline double fixedTime = 0.0;
    static inline std::int64_t frameCount = 0;
    static inline std::int64_t physicsStepCount = 0;
    static inline bool inPhysicsStep = false;
    // Frames per second the windowed loop aims for; -1 leaves it to vsync.
    static inline int targetFrameRate = -1;
    // How many times Reset() has run: state kept about these clocks belongs to one run of them.
    static inline std::uint64_t resets = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        time = unscaledTime = fixedTime = 0.0;
        frameCount = physicsStepCount = 0;
        inPhysicsStep = false;
        targetFrameRate = -1;
        ++resets;
    }
};

}  // namespace platform
