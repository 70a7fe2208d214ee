/*
 * Checks that the cue methods in its table each raise their own clip on the enemy effects channel
 * and leave the voice channel silent. The table pairs a method with its clip field, and one test
 * walks it twice, first to name the clips and then to play them.
 */
#include "audio/DaShengAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

class DaShengAudioTest : public audio_test::AudioWorldTest {};

using A = DaShengAudio;
struct Cue {
    void (A::*play)();
    platform::AudioClip A::*clip;
};
constexpr Cue kCues[] = {
    {&A::PlayStaffSwingAudio, &A::staff_swing},
    {&A::PlayHeavySwingAudio, &A::staff_swing_heavy},
    {&A::PlayStaffSpinAudio, &A::staff_spin},
    {&A::PlayKickAudio, &A::stone_kick},
    {&A::PlayEvadeAudio, &A::evade},
    {&A::PlayStoneStepAudio, &A::stone_step},
    {&A::PlayStoneLandAudio, &A::stone_land},
    {&A::PlayStoneGrindAudio, &A::stone_grind},
};

TEST_F(DaShengAudioTest, EveryCuePlaysItsOwnClipOnEnemyEffects) {
    AudioEvent fx, voice;
    audio_test::ChannelRecorder fxHeard(fx), voiceHeard(voice);
    DaShengAudio& a = world.CreateObject("dasheng").AddComponent<DaShengAudio>();
    a.enemyAudioEvent = &fx;
    a.enemyVoiceAudioEvent = &voice;
    EXPECT_EQ(EnemyAudio::Instance(), &a);
    int n = 0;
    // All clips are named before the first cue plays, so a cue that raised a neighbour's clip
    // would show the wrong number.
    for (const Cue& c : kCues)
        a.*c.clip = audio_test::Clip("clip" + std::to_string(n++));
    n = 0;
    for (const Cue& c : kCues) {
        fxHeard.names.clear();
        (a.*c.play)();
        EXPECT_EQ(fxHeard.names, std::vector<std::string>{"clip" + std::to_string(n)}) << n;
        ++n;
    }
    EXPECT_TRUE(voiceHeard.names.empty());
}

}  // namespace
