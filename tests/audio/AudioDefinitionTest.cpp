/*
 * Checks that an audio definition raises its clip on its channel once per PlayAudioClip call, and
 * once more on creation when playOnEnable is set. A recorder on the channel keeps the names heard.
 */
#include "audio/AudioDefinition.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

class AudioDefinitionTest : public audio_test::AudioWorldTest {};

TEST_F(AudioDefinitionTest, RaisesItsClipWhenAskedAndOnEnableWhenSet) {
    struct Case {
        bool playOnEnable;
        std::size_t heardOnCreate;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        AudioEvent channel;
        audio_test::ChannelRecorder heard(channel);
        platform::Object& o = world.CreateObject("definition");
        // The fields are filled in before EndBuild so that they are in place when the definition
        // is enabled.
        world.BeginBuild();
        AudioDefinition& d = o.AddComponent<AudioDefinition>();
        d.audioEvent = &channel;
        d.audioClip = audio_test::Clip("gong");
        d.playOnEnable = c.playOnEnable;
        world.EndBuild();
        EXPECT_EQ(heard.names.size(), c.heardOnCreate);
        d.PlayAudioClip();
        ASSERT_EQ(heard.names.size(), c.heardOnCreate + 1);
        EXPECT_EQ(heard.names.back(), "gong");
    }
}

}  // namespace
