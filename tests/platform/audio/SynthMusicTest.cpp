/*
 * Checks the conversion of MIDI notes and pentatonic scale degrees to pitches.
 */
#include "platform/audio/SynthMusic.h"

#include <gtest/gtest.h>

namespace platform::synth {
namespace {

TEST(SynthMusicTest, MidiNotesToHertz) {
    struct Case {
        float note;
        float hz;
    };
    // Twelve notes double the frequency, and fractions work too: 440 * 2^(0.5 / 12) is 452.893.
    const Case cases[] = {
        {69.0f, 440.0f}, {57.0f, 220.0f}, {81.0f, 880.0f}, {60.0f, 261.626f}, {69.5f, 452.893f}};
    for (const Case& c : cases)
        EXPECT_NEAR(MidiToHz(c.note), c.hz, 0.01f) << c.note;
}

TEST(SynthMusicTest, PentatonicDegreesClimbAndFallByOctaves) {
    struct Case {
        int degree;
        int semitones;
    };
    // Five degrees span an octave, and negative ones round down to the octave below: -6 is two
    // octaves down plus degree 4, -24 + 9 = -15.
    const Case cases[] = {{0, 0},  {1, 2},   {2, 4},    {3, 7},    {4, 9},   {5, 12},
                          {9, 21}, {-1, -3}, {-4, -10}, {-5, -12}, {-6, -15}};
    for (const Case& c : cases)
        EXPECT_EQ(PentatonicSemitones(c.degree), c.semitones) << c.degree;
    EXPECT_NEAR(PentatonicHz(57.0f, 3), MidiToHz(64.0f), 1e-3f);
}

}  // namespace
}  // namespace platform::synth
