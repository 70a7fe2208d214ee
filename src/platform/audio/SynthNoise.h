#pragma once
// Noise sources: the raw material of whooshes, splashes, breaths, crackles and drum skins.

#include "platform/audio/SynthCore.h"

namespace platform::synth {

// Flat spectrum, uniform in [-1, 1).
Signal WhiteNoise(float seconds, Rng& rng);
// Falling 3 dB per octave (softer, like wind and rain); in [-1, 1].
Signal PinkNoise(float seconds, Rng& rng);
// Falling 6 dB per octave (rumble, distant surf); in [-1, 1].
Signal BrownNoise(float seconds, Rng& rng);

}  // namespace platform::synth
