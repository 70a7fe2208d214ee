/*
 * Multiplies a signal by a gain computed afresh for each sample, from phases, an exponential fall
 * or a list of points. Times in seconds are turned into sample positions or compared with the
 * sample's own time, and the signal's length never changes. Because the gain multiplies what is
 * already there, envelopes applied one after another combine.
 */
#include "platform/audio/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

void ApplyAdsr(Signal& signal, const Adsr& adsr) {
    const double total = static_cast<double>(signal.size());
    if (total == 0.0) return;
    double attack = std::max(0.0f, adsr.attack) * static_cast<double>(kSampleRate);
    double decay = std::max(0.0f, adsr.decay) * static_cast<double>(kSampleRate);
    double release = std::max(0.0f, adsr.release) * static_cast<double>(kSampleRate);
    const double phases = attack + decay + release;
    if (phases > total) {
        // For example, phases of 100, 50 and 50 samples on a signal of 100 shrink by 0.5 to 50, 25
        // and 25.
        const double shrink = total / phases;
        attack *= shrink;
        decay *= shrink;
        release *= shrink;
    }
    const double sustain = std::clamp(adsr.sustain, 0.0f, 1.0f);
    const double releaseStart = total - release;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i);
        double level;
        // A phase of zero length never passes its test, so neither division below can be by zero.
        if (t < attack) {
            level = t / attack;
        } else if (t < attack + decay) {
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        } else {
            level = sustain;
        }
        // The release is tested apart from the other phases because it scales their level. A
        // release of 4 samples gives factors 1, 0.75, 0.5 and 0.25.
        if (t >= releaseStart && release > 0.0) {
            // Release from wherever the envelope stands, so a short note does not jump.
            level *= std::max(0.0, (total - t) / release);
        }
        signal[i] *= static_cast<float>(level);
    }
}

void ApplyDecay(Signal& signal, float seconds, float attack) {
    const std::size_t attackSamples = SampleCount(attack);
    // This is the per-sample factor whose product over `seconds` is 0.001, or -60 dB. A time of
    // zero or less gives 0, which silences everything after the first sample.
    const double fall =
        seconds > 0.0f ? std::pow(1e-3, 1.0 / (static_cast<double>(seconds) * kSampleRate)) : 0.0;
    double level = 1.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double rise =
            i < attackSamples ? static_cast<double>(i) / static_cast<double>(attackSamples) : 1.0;
        signal[i] *= static_cast<float>(level * rise);
        // The fall runs from the first sample, during the attack too, so a longer attack peaks
        // below full level.
        level *= fall;
    }
}

void ApplyBreakpoints(Signal& signal, std::span<const Breakpoint> points) {
    if (points.empty()) return;
    std::size_t next = 0;  // the first point at or after the current time
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float t = Seconds(i);
        // The index only moves forward, so the points must be in rising time order. Two points at
        // the same time make a jump: both are passed at once by the first later sample.
        while (next < points.size() && points[next].seconds < t)
            ++next;
        float level;
        if (next == 0) {
            level = points.front().level;
        } else if (next == points.size()) {
            level = points.back().level;
        } else {
            const Breakpoint& a = points[next - 1];
            const Breakpoint& b = points[next];
            const float span = b.seconds - a.seconds;
            level = span > 0.0f ? a.level + (b.level - a.level) * (t - a.seconds) / span : b.level;
        }
        signal[i] *= level;
    }
}

}  // namespace platform::synth
