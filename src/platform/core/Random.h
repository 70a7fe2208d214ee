#pragma once
// The game's random numbers: one seedable stream shared by all game code.
//
// The generator is xoshiro256** seeded through splitmix64, and the mapping to ranges is our own,
// so a seed gives the same numbers on every compiler, library and platform: a run started with
// `--seed N` replays exactly. Until Seed is called the stream starts from seed 0.

#include <array>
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

    // Where the stream stands: the generator's four words. Two runs whose streams stand alike draw
    // the same numbers from here on (the determinism check hashes it).
    static std::array<std::uint64_t, 4> State();
};

// A stream of its own, for a player of the game rather than the game: the --autoplay bot draws from
// one, so that what it decides leaves the game's stream as a person's keys would. Same generator,
// same mapping as Random.
class RandomStream {
  public:
    explicit RandomStream(std::uint64_t seed = 0);
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, 1).
    float Value();

  private:
    std::uint64_t s_[4] = {};
};

}  // namespace platform
