/*
 * Checks the player's sound cues by the clip names heard on the effects and voice channels, and
 * the rule that a second instance gives way to the first. Make builds a player with both channels
 * and a named clip for each cue; SetUp uses it for the first player, and the instance tests for a
 * second or a following one. Tests clear the recorders between cues because both keep every name.
 */
#include "audio/PlayerAudio.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

using audio_test::Clip;

class PlayerAudioTest : public audio_test::AudioWorldTest {
  protected:
    AudioEvent fx, voice;
    audio_test::ChannelRecorder fxHeard{fx}, voiceHeard{voice};
    PlayerAudio* cues = nullptr;

    void SetUp() override { cues = &Make("player"); }

    PlayerAudio& Make(const char* name) {
        PlayerAudio& p = world.CreateObject(name).AddComponent<PlayerAudio>();
        p.playerAudioEvent = &fx;
        p.playerVoiceAudioEvent = &voice;
        p.multi_attack = Clip("multi");
        p.tr_voice_attack = {Clip("swing"), Clip("jab")};
        p.tr_parry = Clip("parry");
        p.tr_perfect_dodge = Clip("dodge");
        p.tr_appel = Clip("appel");
        p.tr_jumpup = Clip("jumpup");
        p.tr_jumpdown = Clip("jumpdown");
        p.tr_fashu_tttb_success = Clip("tttb");
        p.tr_drink = Clip("drink");
        p.tr_voice_hurt = Clip("hurtVoice");
        p.tr_voice_behit1 = Clip("behit");
        p.tr_die = Clip("die");
        return p;
    }
};

TEST_F(PlayerAudioTest, TheAttackCueDependsOnBallsAndTechnique) {
    struct Case {
        int index, balls;
        std::vector<std::string> heard;
    };
    // Two or more balls give "multi" whatever the technique. With one ball, only technique 3 is
    // heard and plays the second entry of the attack list; 1, 2, 4 and 6 stay silent.
    const Case cases[] = {{1, 3, {"multi"}}, {3, 2, {"multi"}}, {3, 1, {"jab"}}, {1, 1, {}},
                          {2, 1, {}},        {4, 1, {}},        {6, 1, {}},      {5, 4, {"multi"}}};
    for (const Case& c : cases) {
        fxHeard.names.clear();
        cues->PlayAttackAudio(c.index, c.balls);
        EXPECT_EQ(fxHeard.names, c.heard) << c.index << "/" << c.balls;
    }
    // With one entry left the second no longer exists, so the same call must play nothing and not
    // read past the end.
    cues->tr_voice_attack.resize(1);
    fxHeard.names.clear();
    cues->PlayAttackAudio(3, 1);
    EXPECT_TRUE(fxHeard.names.empty());
    EXPECT_TRUE(voiceHeard.names.empty());
}

TEST_F(PlayerAudioTest, EachCueRaisesItsClipOnItsChannels) {
    // The clips expected on each channel; being hurt and dying raise one on both, the others on
    // effects alone.
    struct Case {
        void (PlayerAudio::*cue)();
        std::vector<std::string> voice, fx;
    };
    const Case cases[] = {{&PlayerAudio::PlayPerfectDodgeAudio, {}, {"dodge"}},
                          {&PlayerAudio::PlayParryAudio, {}, {"parry"}},
                          {&PlayerAudio::PlayAppelAudio, {}, {"appel"}},
                          {&PlayerAudio::PlayDrinkAudio, {}, {"drink"}},
                          {&PlayerAudio::PlayKnockOutAudio, {}, {"tttb"}},
                          {&PlayerAudio::PlayJumpUpAudio, {}, {"jumpup"}},
                          {&PlayerAudio::PlayJumpDownAudio, {}, {"jumpdown"}},
                          {&PlayerAudio::PlayHurtAudio, {"hurtVoice"}, {"behit"}},
                          {&PlayerAudio::PlayDieAudio, {"die"}, {"behit"}}};
    for (const Case& c : cases) {
        fxHeard.names.clear();
        voiceHeard.names.clear();
        (cues->*c.cue)();
        EXPECT_EQ(voiceHeard.names, c.voice);
        EXPECT_EQ(fxHeard.names, c.fx);
    }
}

TEST_F(PlayerAudioTest, ADuplicateRemovesItselfAndTheFirstKeepsPlaying) {
    EXPECT_EQ(PlayerAudio::Instance(), cues);
    EXPECT_EQ(IPlayerAudio::Instance(), cues);
    EXPECT_EQ(CharacterAudio::Instance(), cues);
    PlayerAudio& second = Make("second");
    const platform::Ref<PlayerAudio> duplicate(&second);
    // Gone for references at once, although the step that completes the removal comes only
    // afterwards.
    EXPECT_FALSE(duplicate);
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(PlayerAudio::Instance(), cues);
    CharacterAudio::Instance()->PlayJumpUpAudio();
    EXPECT_EQ(fxHeard.names, std::vector<std::string>{"jumpup"});
}

TEST_F(PlayerAudioTest, AnInstanceLeftBehindCountsAsAbsent) {
    cues->object().Destroy();
    // A destroyed player stops counting before the next frame, so the place is free and `next`
    // below can take it.
    EXPECT_EQ(PlayerAudio::Instance(), nullptr);
    Step();
    EXPECT_EQ(CharacterAudio::Instance(), nullptr);
    PlayerAudio& next = Make("next");
    EXPECT_EQ(PlayerAudio::Instance(), &next);
}

}  // namespace
