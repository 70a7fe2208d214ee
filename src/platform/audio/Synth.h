#pragma once
// Everything a sound recipe needs. A recipe builds mono layers, shapes them, mixes them and makes a
// clip:
//
//   synth::Rng rng(seed);
//   Signal air = synth::PinkNoise(0.35f, rng);
//   synth::BandPass(air, {2400.0f, 500.0f}, 1.5f);        // the swish falls in pitch
//   synth::ApplyAdsr(air, {.attack = 0.06f, .decay = 0.1f, .sustain = 0.5f, .release = 0.15f});
//   Signal sound;
//   synth::MixInto(sound, air, 0.0f, 0.8f);
//   synth::Normalize(sound, 0.8f);
//   AudioClip clip = AudioClip::FromMono("staff_whoosh_light", sound);

#include "platform/audio/SynthCore.h"
#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthMix.h"
#include "platform/audio/SynthModulation.h"
#include "platform/audio/SynthMusic.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/audio/SynthPluck.h"
