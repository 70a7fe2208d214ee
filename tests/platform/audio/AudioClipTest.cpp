#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.samples(), 22050u);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_TRUE(static_cast<bool>(clip));
}

TEST(AudioClipTest, StereoFromTwoSidesInterleavesAndPadsTheShorter) {
    const std::vector<float> left = {0.1f, 0.2f, 0.3f}, right = {-0.1f};
    const AudioClip clip = AudioClip::FromStereo("wide", left, right);
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.samples(), 3u);
    const std::vector<float> expected = {0.1f, -0.1f, 0.2f, 0.0f, 0.3f, 0.0f};
    EXPECT_EQ(std::vector<float>(clip.data().begin(), clip.data().end()), expected);
}

TEST(AudioClipTest, SamplesAreClippedAndNaNsSilenced) {
    const std::vector<float> samples = {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f};
    const AudioClip clip = AudioClip::FromMono("wild", samples);
    const std::vector<float> expected = {1.0f, -1.0f, 0.0f, 0.5f};
    EXPECT_EQ(std::vector<float>(clip.data().begin(), clip.data().end()), expected);
}

TEST(AudioClipTest, Int16SamplesScaleToFullRange) {
    const std::vector<std::int16_t> samples = {-32768, 0, 16384, 32767};
    const AudioClip clip = AudioClip::FromInt16("pcm", samples, 2);
    ASSERT_EQ(clip.samples(), 2u);
    EXPECT_FLOAT_EQ(clip.data()[0], -1.0f);
    EXPECT_FLOAT_EQ(clip.data()[2], 0.5f);
    EXPECT_NEAR(clip.data()[3], 1.0f, 1e-4f);
}

TEST(AudioClipTest, OnlyMonoAndStereoAreAcceptedAndPartialFramesDropped) {
    LogCapture log;
    const std::vector<float> samples(9, 0.1f);
    EXPECT_TRUE(AudioClip::FromInterleaved("surround", samples, 6).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "surround"));
    EXPECT_EQ(AudioClip::FromInterleaved("odd", samples, 2).samples(), 4u);
}

TEST(AudioClipTest, CopiesShareSamplesAndCompareEqualOnlyToThem) {
    const std::vector<float> samples(10, 0.1f);
    const AudioClip a = AudioClip::FromMono("a", samples);
    const AudioClip copy = a;
    const AudioClip twin = AudioClip::FromMono("a", samples);
    EXPECT_TRUE(copy == a);
    EXPECT_FALSE(twin == a);
    EXPECT_EQ(copy.data().data(), a.data().data());
}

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
