/*
 * Makes clips from floats, 16-bit samples and deferred recipes, then reads back their format,
 * length and stored samples. Floats are quantized to 16 bits on the way in and scaled back by
 * ToFloats; a deferred clip knows its length at once and runs its recipe when data() is first
 * called. Copies of a clip share one set of samples, and equality rests on that sharing.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(AudioClipTest, AMonoClipKnowsItsLengthAndSamples) {
    const std::vector<float> samples(22050, 0.25f);
    const AudioClip clip = AudioClip::FromMono("tone", samples);
    EXPECT_EQ(clip.name(), "tone");
    EXPECT_EQ(clip.channels(), 1);
    // No frequency was passed, so this is the default; 22050 frames at 44100 a second last half a
    // second.
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.samples(), 22050u);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_TRUE(static_cast<bool>(clip));
}

// The right side has one sample, so its second and third frames are filled with 0. Scaling is by
// 32767 and rounds to nearest: 0.1 gives 3276.7, stored as 3277, and 0.2 gives 6553.4, stored as
// 6553.
TEST(AudioClipTest, StereoFromTwoSidesInterleavesAndPadsTheShorter) {
    const std::vector<float> left = {0.1f, 0.2f, 0.3f}, right = {-0.1f};
    const AudioClip clip = AudioClip::FromStereo("wide", left, right);
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.samples(), 3u);
    const std::vector<std::int16_t> expected = {3277, -3277, 6553, 0, 9830, 0};
    EXPECT_EQ(std::vector<std::int16_t>(clip.data().begin(), clip.data().end()), expected);
}

TEST(AudioClipTest, SamplesAreClippedAndNaNsSilenced) {
    const std::vector<float> samples = {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f};
    const AudioClip clip = AudioClip::FromMono("wild", samples);
    // Floats are limited to -1..1 before scaling, so -3 ends at -32767 and not at -32768. NaN has
    // no meaningful integer value and becomes silence.
    const std::vector<std::int16_t> expected = {32767, -32767, 0, 16384};
    EXPECT_EQ(std::vector<std::int16_t>(clip.data().begin(), clip.data().end()), expected);
}

TEST(AudioClipTest, Int16SamplesScaleToFullRange) {
    const std::vector<std::int16_t> samples = {-32768, 0, 16384, 32767};
    const AudioClip clip = AudioClip::FromInt16("pcm", samples, 2);
    ASSERT_EQ(clip.samples(), 2u);
    EXPECT_EQ(std::vector<std::int16_t>(clip.data().begin(), clip.data().end()), samples);  // kept as given
    const std::vector<float> floats = clip.ToFloats();
    // Reading back divides by 32768, so the lowest 16-bit value maps to exactly -1 and 16384 to
    // 0.5, while 32767 falls just short of 1.
    EXPECT_FLOAT_EQ(floats[0], -1.0f);
    EXPECT_FLOAT_EQ(floats[2], 0.5f);
    EXPECT_NEAR(floats[3], 1.0f, 1e-4f);
}

TEST(AudioClipTest, OnlyMonoAndStereoAreAcceptedAndPartialFramesDropped) {
    LogCapture log;
    const std::vector<float> samples(9, 0.1f);
    EXPECT_TRUE(AudioClip::FromInterleaved("surround", samples, 6).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "surround"));
    // Nine values in two channels make four whole frames; the ninth value has no partner and is
    // dropped.
    EXPECT_EQ(AudioClip::FromInterleaved("odd", samples, 2).samples(), 4u);
}

TEST(AudioClipTest, CopiesShareSamplesAndCompareEqualOnlyToThem) {
    const std::vector<float> samples(10, 0.1f);
    const AudioClip a = AudioClip::FromMono("a", samples);
    const AudioClip copy = a;
    // Same name and same sample values, but its own storage, so it does not equal a.
    const AudioClip twin = AudioClip::FromMono("a", samples);
    EXPECT_TRUE(copy == a);
    EXPECT_FALSE(twin == a);
    EXPECT_EQ(copy.data().data(), a.data().data());
}

TEST(AudioClipTest, SamplesAreKeptAs16BitAndComeBackWithinOneStep) {
    // Each value through FromMono, FromStereo and FromInterleaved: stored as the nearest 16-bit
    // step, read back within half a step, and the ends of the range kept as the ends.
    const std::vector<float> values = {0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1e-5f, -0.123456f, 0.999f, 0.333333f};
    // Half of one 16-bit step, with a little room for float rounding.
    const float halfStep = 0.5f / 32767.0f + 1e-7f;
    const AudioClip mono = AudioClip::FromMono("m", values);
    const AudioClip stereo = AudioClip::FromStereo("s", values, values);
    const AudioClip interleaved = AudioClip::FromInterleaved("i", values, 1);
    ASSERT_EQ(mono.data().size(), values.size());
    ASSERT_EQ(stereo.data().size(), 2 * values.size());
    const std::vector<float> m = mono.ToFloats(), st = stereo.ToFloats(), in = interleaved.ToFloats();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        EXPECT_EQ(mono.data()[i], AudioClip::Quantize(v)) << v;
        // The extra term covers the two scales: values are stored times 32767 but read back over
        // 32768. For 1.0 that gives 32767 / 32768, short by 1 / 32768.
        EXPECT_NEAR(m[i], v, halfStep + std::abs(v) / 32768.0f) << v;
        EXPECT_EQ(st[2 * i], m[i]) << v;
        EXPECT_EQ(st[2 * i + 1], m[i]) << v;
        EXPECT_EQ(in[i], m[i]) << v;
    }
    EXPECT_EQ(AudioClip::Quantize(1.0f), 32767);
    EXPECT_EQ(AudioClip::Quantize(-1.0f), -32767);
    EXPECT_EQ(AudioClip::Quantize(0.0f), 0);
    // Two bytes a sample: half of what float samples took.
    EXPECT_EQ(sizeof(mono.data()[0]), 2u);
}

TEST(AudioClipTest, ALaterClipKnowsItsLengthBeforeItsSamplesAndMakesThemOnceWhenRead) {
    int runs = 0;
    // The recipe holds a reference to runs, so runs has to outlive any read of the clip that may
    // start it.
    const AudioClip clip = AudioClip::Later("theme", 1, 44100, [&runs] {
        ++runs;
        return std::vector<std::int16_t>(44100, 1000);
    });
    EXPECT_EQ(clip.name(), "theme");
    EXPECT_EQ(clip.samples(), 44100u);
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    EXPECT_TRUE(static_cast<bool>(clip));
    EXPECT_FALSE(clip.ready());
    EXPECT_EQ(runs, 0);  // asking for its length made nothing
    // The copy is read first, yet the original becomes ready too and the recipe runs once: both
    // refer to the same deferred samples.
    const AudioClip copy = clip;
    ASSERT_EQ(copy.data().size(), 44100u);
    EXPECT_TRUE(clip.ready());
    EXPECT_EQ(clip.data()[100], 1000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clip.samples(), 44100u);  // the same length after
}

TEST(AudioClipTest, ALaterClipIsAsLongAsPromisedWhateverItsRecipeGives) {
    struct Case {
        int channels;
        std::size_t frames;
        std::size_t given;
    };
    // Counts are in 16-bit values, not frames: two channels of 10 frames promise 20 values, so 6
    // given are padded with 14 zeros and 40 given are cut to 20. A recipe that gives nothing
    // yields pure silence.
    const Case cases[] = {{1, 10, 4}, {1, 10, 25}, {2, 10, 6}, {2, 10, 40}, {1, 10, 0}};
    for (const Case& c : cases) {
        const AudioClip clip = AudioClip::Later("cut", c.channels, c.frames,
                                                [&c] { return std::vector<std::int16_t>(c.given, 7); });
        // The promised length wins because samples() and length() may have been read before the
        // recipe ran.
        ASSERT_EQ(clip.data().size(), c.frames * static_cast<std::size_t>(c.channels)) << c.given;
        EXPECT_EQ(clip.samples(), c.frames);
        const std::size_t kept = std::min(c.given, clip.data().size());
        for (std::size_t i = 0; i < clip.data().size(); ++i)
            EXPECT_EQ(clip.data()[i], i < kept ? 7 : 0) << "sample " << i << " of " << c.given;
    }
}

// A default clip has no samples behind it, so the accessors must answer with zeros and empty
// values.
TEST(AudioClipTest, AnEmptyClipIsHarmless) {
    const AudioClip none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_EQ(none.samples(), 0u);
    EXPECT_EQ(none.length(), 0.0f);
    EXPECT_EQ(none.name(), "");
    EXPECT_TRUE(none.data().empty());
}

}  // namespace
}  // namespace platform
