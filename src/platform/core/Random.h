#pragma once
// The game's random numbers: one seedable stream shared by all game code.
//
// The generator is xoshiro256** seeded through splitmix64, and the mapping to ranges is our own,
// so a seed gives the same numbers on every compiler, library and platform: a run started with
// `--seed N` replays exactly. Until Seed is called the stream starts from seed 0.

#include <cstdint>

namespace platform {

class Random {
  public:
    // Restarts the stream from `seed`.
    static void Seed(std::uint64_t seed);
    // The seed last given to Seed (0 if none was).
    static std::uint64_t seed();
    // A seed taken from the clocks, for runs that need not repeat; log it so that they can.
    static std::uint64_t TimeSeed();

    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both ends included; with max < min, a value between the two.
    static float Range(float min, float max);
    // Uniform in [0, 1).
    static float Value();

    // The next raw 64 bits of the stream.
    static std::uint64_t Next();
};

}  // namespace platform
