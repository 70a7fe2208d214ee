/*
 * Checks that the victory cue raises only its own clip, with a confirm clip set beside it so that
 * a mix-up of the two would be heard.
 */
#include "audio/UIAudio.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

class UIAudioTest : public audio_test::AudioWorldTest {};

TEST_F(UIAudioTest, TheVictoryJingleAndNeverTheConfirm) {
    AudioEvent channel;
    audio_test::ChannelRecorder heard(channel);
    UIAudio& ui = world.CreateObject("ui").AddComponent<UIAudio>();
    ui.audioEvent = &channel;
    ui.battle_win = audio_test::Clip("win");
    ui.comfirm = audio_test::Clip("confirm");
    ui.PlayBattlewinAudio();
    EXPECT_EQ(heard.names, std::vector<std::string>{"win"});
}

}  // namespace
