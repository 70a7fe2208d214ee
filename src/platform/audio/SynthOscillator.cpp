/*
 * Renders periodic waves and sums of decaying sines into new signals. Tone picks a Render instance
 * for the wave; Render tracks pitch, vibrato and phase and asks Sample for each value, which
 * softens the jumps of saw and square with PolyBlep. Partials instead runs one pass over the
 * output per partial, adding to what earlier passes left. Phases are in cycles and are wrapped
 * into [0, 1) as they advance, which Sample relies on.
 */
#include "platform/audio/SynthOscillator.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

namespace {

// The polyBLEP residual: smooths a unit step at phase 0 of a wave advancing `dt` cycles a sample.
double PolyBlep(double t, double dt) {
    // Just after the jump the residual climbs from -1 to 0, and just before it, in the branch
    // below, from 0 to 1. Elsewhere it is 0, so only samples within one step of the jump change.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    // Rounding down also brings negative phases into range: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

template <Wave kWave>
double Sample(double phase, double dt, double pulseWidth) {
    if constexpr (kWave == Wave::Sine) {
        return SineOfCycles(phase);
    } else if constexpr (kWave == Wave::Triangle) {
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    } else if constexpr (kWave == Wave::Saw) {
        // The saw falls by 2 at phase 0, so the residual is subtracted; at phase 0 exactly, -1 + 1
        // gives 0, the middle of the jump.
        return std::clamp(2.0 * phase - 1.0 - PolyBlep(phase, dt), -1.0, 1.0);
    } else {
        double v = phase < pulseWidth ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        // This moves the falling edge to phase 0, where PolyBlep expects it: with a width of 0.25,
        // phase 0.3 becomes 1.05 and wraps to 0.05.
        double shifted = phase + 1.0 - pulseWidth;
        if (shifted >= 1.0) shifted -= 1.0;
        v -= PolyBlep(shifted, dt);
        return std::clamp(v, -1.0, 1.0);
    }
}

// The wave is chosen once per sound, not once per sample.
template <Wave kWave>
void Render(const ToneSettings& settings, Signal& out) {
    CurveCursor hz(settings.hz, out.size());
    const bool gliding = !settings.hz.constant();
    // The limits leave some of each cycle high and some low, so the square never flattens into a
    // constant.
    const double pulseWidth = std::clamp(static_cast<double>(settings.pulseWidth), 0.01, 0.99);
    const bool vibrato = settings.vibrato.rateHz > 0.0f && settings.vibrato.depthSemitones != 0.0f;
    const double vibratoStep = static_cast<double>(settings.vibrato.rateHz) / kSampleRate;
    const double depthOctaves = settings.vibrato.depthSemitones / 12.0;
    double phase = Wrap(settings.phase);
    double vibratoPhase = 0.0;
    // Half a cycle per sample is the highest pitch the sample rate can carry; negative frequencies
    // stand still at 0.
    double dt = std::clamp(static_cast<double>(hz.value()) / kSampleRate, 0.0, 0.5);
    for (float& s : out) {
        if (gliding) dt = std::clamp(static_cast<double>(hz.value()) / kSampleRate, 0.0, 0.5);
        double step = dt;
        if (vibrato) {
            // Depth in octaves becomes a frequency ratio: 12 semitones would swing between half
            // and double the pitch. Vibrato can push the step past the limit on `dt`, so it is
            // capped again.
            step = std::min(0.5, dt * std::exp2(depthOctaves * SineOfCycles(vibratoPhase)));
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0) vibratoPhase -= 1.0;
        }
        s = static_cast<float>(Sample<kWave>(phase, step, pulseWidth));
        phase += step;  // steps are at most half a cycle
        if (phase >= 1.0) phase -= 1.0;
        if (gliding) hz.Advance();
    }
}

}  // namespace

Signal Tone(const ToneSettings& settings, float seconds) {
    Signal out(SampleCount(seconds));
    switch (settings.wave) {
        case Wave::Sine:
            Render<Wave::Sine>(settings, out);
            break;
        case Wave::Triangle:
            Render<Wave::Triangle>(settings, out);
            break;
        case Wave::Saw:
            Render<Wave::Saw>(settings, out);
            break;
        case Wave::Square:
            Render<Wave::Square>(settings, out);
            break;
    }
    return out;
}

Signal Partials(Curve baseHz, std::span<const Partial> partials, float seconds) {
    Signal out(SampleCount(seconds), 0.0f);
    double totalGain = 0.0;
    for (const Partial& p : partials)
        totalGain += std::abs(p.gain);
    // No partials, or gains that are all zero, give silence instead of a division by zero.
    if (totalGain <= 0.0) return out;

    for (const Partial& p : partials) {
        // A fresh cursor for each partial restarts the glide, so all partials keep their ratios to
        // the same moving base.
        CurveCursor hz(baseHz, out.size());
        // Each sample multiplies the level by the factor that reaches 1/1000 after decaySeconds.
        const double fall =
            p.decaySeconds > 0.0f ? std::pow(1e-3, 1.0 / (p.decaySeconds * kSampleRate)) : 0.0;
        // Gains of 1 and 0.5 become about 0.667 and 0.333; a negative gain keeps its sign and
        // inverts the partial.
        double level = p.gain / totalGain;
        double phase = 0.0;
        for (float& s : out) {
            s += static_cast<float>(level * SineOfCycles(phase));
            phase += static_cast<double>(hz.value()) * p.ratio / kSampleRate;
            // A high ratio can advance more than one cycle per sample, so subtracting 1 once would
            // not be enough.
            if (phase >= 1.0) phase = Wrap(phase);
            level *= fall;
            hz.Advance();
        }
    }
    return out;
}

}  // namespace platform::synth
