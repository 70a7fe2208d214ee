/*
 * Builds a component that plays random clips and judges its picks by the clip names a recorder
 * hears on its channel. Make puts a fresh player on the fixture's one channel, so names from
 * earlier players stay in the recorder until a test clears them. The base fixture seeds the random
 * generator, which keeps the long runs of picks repeatable.
 */
#include "audio/AudioRandomPlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

using audio_test::Clip;

class AudioRandomPlayTest : public audio_test::AudioWorldTest {
  protected:
    AudioEvent channel;
    // Declared after the channel because its constructor subscribes to it, and members are
    // initialised in declaration order.
    audio_test::ChannelRecorder heard{channel};

    AudioRandomPlay& Make(int clips, bool playOnEnable = false) {
        platform::Object& o = world.CreateObject("random");
        // The fields are filled in after AddComponent, so the build block holds back the enabling
        // that may already play a clip.
        world.BeginBuild();
        AudioRandomPlay& r = o.AddComponent<AudioRandomPlay>();
        r.audioEvent = &channel;
        for (int i = 0; i < clips; ++i)
            r.audioClip.push_back(Clip(fmt::format("c{}", i)));
        r.playOnEnable = playOnEnable;
        world.EndBuild();
        return r;
    }
};

TEST_F(AudioRandomPlayTest, ThreeClipsNeverRepeatImmediatelyAndOneClipPlaysEveryTime) {
    for (int clips : {3, 1}) {
        heard.names.clear();
        AudioRandomPlay& r = Make(clips);
        EXPECT_EQ(r.maxNonRepeat, 1);
        for (int i = 0; i < 200; ++i)
            r.PlayAudioNonRepeat(r.audioClip);
        ASSERT_EQ(heard.names.size(), 200u);
        for (std::size_t i = 1; i < heard.names.size(); ++i) {
            if (clips > 1) {
                EXPECT_NE(heard.names[i], heard.names[i - 1]);
            } else {
                EXPECT_EQ(heard.names[i], "c0");
            }
        }
    }
}

TEST_F(AudioRandomPlayTest, PlainPicksMayRepeatAndReachEveryClip) {
    AudioRandomPlay& r = Make(3);
    for (int i = 0; i < 300; ++i)
        r.PlayAudioClip();
    int repeats = 0;
    for (std::size_t i = 1; i < heard.names.size(); ++i)
        repeats += heard.names[i] == heard.names[i - 1] ? 1 : 0;
    // Three equally likely clips repeat about once in three picks, near 100 of 299, so 30 leaves a
    // wide margin.
    EXPECT_GT(repeats, 30);
    for (const char* name : {"c0", "c1", "c2"})
        EXPECT_NE(std::find(heard.names.begin(), heard.names.end(), name), heard.names.end());
}

TEST_F(AudioRandomPlayTest, EmptyListsPlayNothing) {
    AudioRandomPlay& r = Make(0);
    r.PlayAudioClip();
    std::vector<platform::AudioClip> none;
    r.PlayAudioNonRepeat(none);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_TRUE(r._playedIndices.empty());
}

TEST_F(AudioRandomPlayTest, PlayOnEnablePlaysOnceEachTimeItIsEnabled) {
    AudioRandomPlay& r = Make(2, true);
    EXPECT_EQ(heard.names.size(), 1u);
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(heard.names.size(), 2u);
    Make(2, false);
    EXPECT_EQ(heard.names.size(), 2u);
}

}  // namespace
