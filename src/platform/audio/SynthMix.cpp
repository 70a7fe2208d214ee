/*
 * Adds layers together and finishes the result with level, limiting, fade, saturation and echo
 * passes. Each step works on the samples as the previous one left them, so order matters: a gain
 * or echo applied after Limit can push peaks over its ceiling again. No state outlives a call.
 */
#include "platform/audio/SynthMix.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

void MixInto(Signal& target, const Signal& source, float offsetSeconds, float gain) {
    // A negative offset counts as zero samples, so the source then starts at the beginning.
    const std::size_t offset = SampleCount(offsetSeconds);
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    // Taken after the resize, which may move the target's storage.
    float* out = target.data() + offset;
    for (std::size_t i = 0; i < source.size(); ++i)
        out[i] += source[i] * gain;
}

void Resize(Signal& signal, float seconds) {
    signal.resize(SampleCount(seconds), 0.0f);
}

void Scale(Signal& signal, float gain) {
    for (float& s : signal)
        s *= gain;
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float s : signal)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const Signal& signal) {
    if (signal.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : signal)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void Normalize(Signal& signal, float peak) {
    const float current = Peak(signal);
    // The test keeps silence, and an empty signal, from dividing by zero.
    if (current > 0.0f) Scale(signal, peak / current);
}

void Limit(Signal& signal, float ceiling, float releaseSeconds) {
    const float limit = std::max(1e-6f, ceiling);
    // This is the share of the gap back to full gain closed per sample; after `releaseSeconds`
    // without new peaks about 63% of it is closed.
    const float recover =
        releaseSeconds > 0.0f
            ? static_cast<float>(1.0 - std::exp(-1.0 / (static_cast<double>(releaseSeconds) * kSampleRate)))
            : 1.0f;
    float gain = 1.0f;
    for (float& s : signal) {
        const float magnitude = std::abs(s);
        // With a limit of 0.95, a sample of 1.9 sets the gain to 0.5 at once, so the peak itself
        // is already turned down.
        if (magnitude * gain > limit) gain = limit / magnitude;
        // The clamp catches what rounding in the gain may leave above the limit.
        s = std::clamp(s * gain, -limit, limit);
        gain += (1.0f - gain) * recover;
    }
}

void FadeIn(Signal& signal, float seconds) {
    // When `n` is 0 the loop does not run, so there is no division by zero.
    const std::size_t n = std::min(SampleCount(seconds), signal.size());
    for (std::size_t i = 0; i < n; ++i)
        signal[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Signal& signal, float seconds) {
    const std::size_t n = std::min(SampleCount(seconds), signal.size());
    const std::size_t start = signal.size() - n;
    // Four samples get 0.75, 0.5, 0.25 and 0, so the last sample is exactly silent.
    for (std::size_t i = 0; i < n; ++i)
        signal[start + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
}

void Saturate(Signal& signal, float drive) {
    const float d = std::max(1e-3f, drive);
    // Dividing by tanh(d) maps an input of 1 back to 1 at any drive; the floor on `d` keeps this
    // finite.
    const float norm = 1.0f / std::tanh(d);
    for (float& s : signal)
        s = std::clamp(std::tanh(s * d) * norm, -1.0f, 1.0f);
}

void Echo(Signal& signal, float delaySeconds, float feedback, float wet) {
    const std::size_t delay = SampleCount(delaySeconds);
    if (delay == 0 || delay >= signal.size()) return;
    // Feedback below 1 makes the repeats die away: at 0.5 they come back at 1, 0.5 and 0.25, each
    // then scaled by `wet`.
    const float fb = std::clamp(feedback, 0.0f, 0.95f);
    // The echoes build in a separate line so the dry sound is added back exactly once.
    Signal echoes(signal.size(), 0.0f);
    for (std::size_t i = delay; i < signal.size(); ++i)
        echoes[i] = signal[i - delay] + fb * echoes[i - delay];
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] += wet * echoes[i];
}

}  // namespace platform::synth
