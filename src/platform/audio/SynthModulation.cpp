/*
 * Generates FM tones and multiplies signals by a sine. Both loops keep phases in cycles, read the
 * sine before advancing, and add frequency / sample rate per sample, so a gliding frequency bends
 * the wave without a jump.
 */
#include "platform/audio/SynthModulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

Signal Fm(const FmSettings& settings, float seconds) {
    Signal out(SampleCount(seconds));
    CurveCursor carrier(settings.carrierHz, out.size());
    CurveCursor index(settings.index, out.size());
    double carrierPhase = 0.0, modulatorPhase = 0.0;
    constexpr double kCyclesPerRadian = 0.5 / std::numbers::pi;
    for (float& s : out) {
        const double f = std::max(0.0f, carrier.value());
        // The index is in radians but phases are in cycles: an index of 2 swings the carrier by up
        // to 0.318 cycles.
        const double swing = index.value() * SineOfCycles(modulatorPhase) * kCyclesPerRadian;
        s = SineOfCycles(carrierPhase + swing);
        carrierPhase += f / kSampleRate;
        // The modulator follows the gliding carrier, which keeps their ratio, and so the timbre,
        // constant.
        modulatorPhase += f * settings.ratio / kSampleRate;
        carrierPhase -= std::floor(carrierPhase);
        modulatorPhase -= std::floor(modulatorPhase);
        carrier.Advance();
        index.Advance();
    }
    return out;
}

void RingModulate(Signal& signal, Curve hz, float mix) {
    const float wet = std::clamp(mix, 0.0f, 1.0f);
    CurveCursor f(hz, signal.size());
    double phase = 0.0;
    for (float& s : signal) {
        const float carrier = SineOfCycles(phase);
        // A mix of 0.5 gives a factor between 0 and 1, which never flips the sign.
        s *= (1.0f - wet) + wet * carrier;
        phase += static_cast<double>(f.value()) / kSampleRate;
        phase -= std::floor(phase);
        f.Advance();
    }
}

}  // namespace platform::synth
