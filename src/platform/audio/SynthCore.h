#pragma once
// The synthesizer's basics: a mono signal at the game's one sample rate, parameter curves that glide
// over a sound, a fast sine, and the seeded random stream that recipes draw from.
//
// Every sound of the game is made from code with the functions of the Synth*.h headers: small
// functions that produce or reshape a Signal, which recipes combine and finally turn into an
// AudioClip.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::synth {

constexpr int kSampleRate = 44100;

// Mono samples at kSampleRate, nominally in [-1, 1].
using Signal = std::vector<float>;

// Samples in `seconds` (rounded; negative or NaN gives 0).
std::size_t SampleCount(float seconds);
inline float Seconds(std::size_t samples) {
    return static_cast<float>(samples) / static_cast<float>(kSampleRate);
}
Signal Silence(float seconds);

enum class Glide { Linear, Exponential };

// A value that moves from `from` to `to` over `seconds` and then holds `to`; with `seconds` 0 it
// moves over the whole sound. Exponential glides move by equal ratios, as the ear hears pitch and
// cutoff; they need both ends above zero and glide linearly otherwise.
struct Curve {
    float from = 0.0f;
    float to = 0.0f;
    float seconds = 0.0f;
    Glide glide = Glide::Exponential;

    Curve() = default;
    Curve(float value) : from(value), to(value) {}  // NOLINT: a constant reads as a plain number
    Curve(float from_, float to_, float seconds_ = 0.0f, Glide glide_ = Glide::Exponential)
        : from(from_), to(to_), seconds(seconds_), glide(glide_) {}

    bool constant() const { return from == to; }
};

// Steps a curve one sample at a time over a sound of `totalSamples`.
class CurveCursor {
  public:
    CurveCursor(const Curve& curve, std::size_t totalSamples);
    float value() const { return static_cast<float>(value_); }
    void Advance();

  private:
    double value_;
    double step_;  // added (linear) or multiplied (exponential) per sample
    double to_;
    std::size_t remaining_;
    bool exponential_;
};

namespace detail {
constexpr int kSineTableSize = 4096;
// sin(2π i / kSineTableSize) for i in 0..kSineTableSize (one extra entry to interpolate into).
const float* BuildSineTable();
inline const float* SineTable() {
    static const float* const table = BuildSineTable();  // built on first use, whatever the caller
    return table;
}
}  // namespace detail

// sin(2π · cycles) from a table, for |cycles| below 1e15 (0 beyond). Error below 1e-5. Inline: it
// is the innermost call of every oscillator.
inline float SineOfCycles(double cycles) {
    if (!(std::abs(cycles) < 1e15)) return 0.0f;
    const float* table = detail::SineTable();
    const double frac =
        cycles - static_cast<double>(static_cast<long long>(cycles)) + (cycles < 0.0 ? 1.0 : 0.0);
    const double pos = frac * detail::kSineTableSize;
    int i = static_cast<int>(pos);
    if (i >= detail::kSineTableSize) i = detail::kSineTableSize - 1;  // frac rounding up to 1.0
    const float t = static_cast<float>(pos - i);
    const float a = table[i];
    return a + (table[i + 1] - a) * t;
}

// A small deterministic generator (splitmix64): the same seed gives the same sound everywhere.
class Rng {
  public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}
    std::uint64_t NextU64();
    // Uniform in [0, 1).
    float Uniform();
    // Uniform in [-1, 1).
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi);

  private:
    std::uint64_t state_;
};

}  // namespace platform::synth
