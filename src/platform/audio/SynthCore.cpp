/*
 * Holds the groundwork of synthesis: durations become sample counts, curves become per-sample
 * values, and seeds become streams of random numbers. A CurveCursor is built for a known number of
 * samples; its user reads value() and then calls Advance() once per sample, so the first sample
 * gets the curve's start. Draws from an Rng change its state, so adding or reordering draws
 * changes everything drawn after them.
 */
#include "platform/audio/SynthCore.h"

#include <cmath>
#include <numbers>

namespace platform::synth {

std::size_t SampleCount(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

Signal Silence(float seconds) {
    return Signal(SampleCount(seconds), 0.0f);
}

CurveCursor::CurveCursor(const Curve& curve, std::size_t totalSamples)
    : value_(curve.from), step_(0.0), to_(curve.to), remaining_(0), exponential_(false) {
    if (curve.constant()) return;
    std::size_t span = curve.seconds > 0.0f ? SampleCount(curve.seconds) : totalSamples;
    // With one sample or none there is no room to glide, and going on would divide by zero steps
    // or wrap the unsigned `span - 1`.
    if (span <= 1) {
        value_ = to_;
        return;
    }
    // A span of n samples has n - 1 steps between them: 0 to 10 linearly over 11 samples moves by
    // 1.
    remaining_ = span - 1;
    const double steps = static_cast<double>(remaining_);
    exponential_ = curve.glide == Glide::Exponential && curve.from > 0.0f && curve.to > 0.0f;
    step_ = exponential_ ? std::pow(to_ / value_, 1.0 / steps) : (to_ - value_) / steps;
}

void CurveCursor::Advance() {
    if (remaining_ == 0) return;
    --remaining_;
    if (remaining_ == 0) {
        value_ = to_;  // land exactly, whatever the rounding on the way
    } else if (exponential_) {
        value_ *= step_;
    } else {
        value_ += step_;
    }
}

const float* detail::BuildSineTable() {
    static float table[detail::kSineTableSize + 1];
    for (int i = 0; i <= detail::kSineTableSize; ++i)
        table[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / detail::kSineTableSize));
    return table;
}

std::uint64_t Rng::NextU64() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Uniform() {
    // 24 random bits: every value is exact in a float and strictly below 1.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

int Rng::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Subtracting in 64 bits keeps a span such as INT_MIN to INT_MAX from overflowing.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(NextU64() % span));
}

}  // namespace platform::synth
