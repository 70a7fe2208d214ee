#pragma once
// The building blocks the effect recipes share: air moved by a staff or a body, blows of wood on
// flesh and on stone, thuds, metal rings, water, gravel and fire. Each returns a mono Signal of
// `seconds`, roughly normalized; recipes layer, level and finish them.

#include "platform/audio/Synth.h"

namespace content::sound {

using platform::synth::Rng;
using platform::synth::Signal;

// A swing through the air: band-passed noise whose centre glides from `fromHz` to `toHz`, swelling
// to its peak at `peakAt` (a share of the length). Heavier swings are lower and slower.
Signal Whoosh(float seconds, float fromHz, float toHz, float peakAt, Rng& rng);

// A hard blow: a pitched body that drops from `bodyHz` × 1.8 to `bodyHz`, a noise crack through a
// closing low pass from `crackHz`, a click. `hardness` 0..1 brightens and shortens it.
Signal Blow(float seconds, float bodyHz, float crackHz, float hardness, Rng& rng);

// A soft heavy thud: a sine dropping from `hz` × 2.5 to `hz` with a puff of low noise.
Signal Thud(float seconds, float hz, Rng& rng);

// A metallic ring: inharmonic partials over `hz` with an FM strike on top; `brightness` 0..1.
Signal MetalRing(float seconds, float hz, float brightness);

// Water thrown up: noise bursts through a falling band, droplets (short sine chirps) after it.
// `size` 0..1: a light step to a big crash.
Signal Splash(float seconds, float size, Rng& rng);

// Grit and gravel: sparse random clicks through a band around `hz`, thinning out over the sound.
Signal Gravel(float seconds, float hz, float density, Rng& rng);

// Fire: a low roar of brown noise with bright pops scattered over it.
Signal Crackle(float seconds, float pops, Rng& rng);

// Cloth snapping through air: short high noise flutters.
Signal Cloth(float seconds, Rng& rng);

// A rising shimmer: a cluster of FM bell tones gliding up from `fromHz` to `toHz`.
Signal Shimmer(float seconds, float fromHz, float toHz, Rng& rng);

}  // namespace content::sound
