/*
 * Filters a signal in place, one sample at a time, with state that starts at zero on each call.
 * The one-pole low and high pass share a loop and differ only in the function that picks the
 * output, while the resonant filter runs two integrators and derives its four modes from them. In
 * both loops a cursor follows the cutoff, and the filter state carries over when the coefficients
 * change.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

namespace {

// Coefficients are recomputed every few samples while a cutoff moves: the ear cannot tell, and
// the transcendental functions stay off the per-sample path.
constexpr std::size_t kCoefficientStride = 16;

double ClampCutoff(float hz) {
    // Staying under half the sample rate keeps the tangent in SvfCoefficients finite and positive.
    return std::clamp(static_cast<double>(hz), 10.0, 0.49 * kSampleRate);
}

double OnePoleCoefficient(float hz) {
    // The result is the share of the remaining gap that the low-passed value closes per sample:
    // about 0.133 at 1000 Hz.
    return 1.0 - std::exp(-2.0 * std::numbers::pi * ClampCutoff(hz) / kSampleRate);
}

template <class Output>
void OnePole(Signal& signal, const Curve& cutoffHz, Output output) {
    CurveCursor cutoff(cutoffHz, signal.size());
    double a = OnePoleCoefficient(cutoff.value());
    double low = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (!cutoffHz.constant() && i % kCoefficientStride == 0) a = OnePoleCoefficient(cutoff.value());
        const double x = signal[i];
        low += a * (x - low);
        signal[i] = static_cast<float>(output(x, low));
        // The cursor advances on every sample although it is read on every sixteenth, so the sweep
        // keeps its timing.
        cutoff.Advance();
    }
}

// Andrew Simper's trapezoidal state-variable filter: stable at every cutoff, even while it moves.
struct SvfCoefficients {
    double k, a1, a2, a3;
    SvfCoefficients(float hz, double q) {
        const double g = std::tan(std::numbers::pi * ClampCutoff(hz) / kSampleRate);
        // `k` is the damping, so a higher `q` lets the filter ring longer.
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
};

}  // namespace

void LowPass(Signal& signal, Curve cutoffHz) {
    OnePole(signal, cutoffHz, [](double, double low) { return low; });
}

void HighPass(Signal& signal, Curve cutoffHz) {
    OnePole(signal, cutoffHz, [](double x, double low) { return x - low; });
}

void Resonant(Signal& signal, FilterMode mode, Curve cutoffHz, float q) {
    // The floor avoids a division by zero and caps the damping at 20.
    const double resonance = std::max(0.05, static_cast<double>(q));
    CurveCursor cutoff(cutoffHz, signal.size());
    SvfCoefficients c(cutoff.value(), resonance);
    double ic1 = 0.0, ic2 = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (!cutoffHz.constant() && i % kCoefficientStride == 0)
            c = SvfCoefficients(cutoff.value(), resonance);
        const double v0 = signal[i];
        const double v3 = v0 - ic2;
        // Both outputs must be worked out from the old `ic1` and `ic2` before either is updated
        // below.
        const double v1 = c.a1 * ic1 + c.a2 * v3;
        const double v2 = ic2 + c.a2 * ic1 + c.a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        double y = 0.0;
        switch (mode) {
            case FilterMode::LowPass:
                y = v2;
                break;
            case FilterMode::BandPass:
                // The raw band output peaks at `q` at the centre, and `k` is 1 / `q`, so the
                // product peaks at 1.
                y = c.k * v1;
                break;
            case FilterMode::HighPass:
                y = v0 - c.k * v1 - v2;
                break;
            case FilterMode::Notch:
                // Input minus band equals low plus high, which cancel at the cutoff.
                y = v0 - c.k * v1;
                break;
        }
        signal[i] = static_cast<float>(y);
        cutoff.Advance();
    }
}

}  // namespace platform::synth
