#include "platform/audio/SynthPluck.h"

#include <algorithm>
#include <cmath>

namespace platform::synth {

Signal Pluck(const PluckSettings& settings, float seconds, Rng& rng) {
    Signal out(SampleCount(seconds), 0.0f);
    const double hz = std::clamp(static_cast<double>(settings.hz), 20.0, kSampleRate / 4.0);
    const double brightness = std::clamp(static_cast<double>(settings.brightness), 0.0, 1.0);

    // The loop filter blends each sample with the next: `blend` 0.5 is the classic average (dark),
    // smaller keeps more highs. It delays the loop by `blend` samples; a one-pole all-pass tunes
    // the remaining fraction of a sample, so the string is in tune at every pitch.
    const double blend = 0.5 - 0.45 * brightness;
    const double period = kSampleRate / hz;
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - blend - 0.1)));
    const double fraction = period - blend - static_cast<double>(length);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    const double loss =
        settings.decaySeconds > 0.0f ? std::pow(1e-3, 1.0 / (settings.decaySeconds * hz)) : 0.0;

    // The excitation: noise, darkened for a soft pluck, without a DC offset that would thump.
    std::vector<double> line(length);
    double low = 0.0, mean = 0.0;
    const double excitationCut = 0.15 + 0.85 * brightness;
    for (double& v : line) {
        low += excitationCut * (rng.Bipolar() - low);
        v = low;
        mean += low;
    }
    mean /= static_cast<double>(length);
    double peak = 1e-9;
    for (double& v : line) {
        v -= mean;
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : line)
        v *= 0.9 / peak;

    std::size_t pos = 0;
    double apIn = 0.0, apOut = 0.0;
    for (float& s : out) {
        const double current = line[pos];
        const std::size_t nextPos = pos + 1 == length ? 0 : pos + 1;
        const double filtered = (1.0 - blend) * current + blend * line[nextPos];
        const double tuned = allpass * filtered + apIn - allpass * apOut;
        apIn = filtered;
        apOut = tuned;
        line[pos] = tuned * loss;
        s = static_cast<float>(std::clamp(current, -1.0, 1.0));
        pos = nextPos;
    }
    return out;
}

}  // namespace platform::synth
