/*
 * Checks that each tabled cue of the tiger boss raises its own clip on the enemy effects channel
 * and nothing on the voice channel. The table pairs a cue method with the clip field it should
 * play; one loop fills the fields with numbered clips, and a second calls the methods in the same
 * order and compares the number heard.
 */
#include "audio/TigerPioneerAudio.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/core/Object.h"

namespace {

class TigerPioneerAudioTest : public audio_test::AudioWorldTest {};

TEST_F(TigerPioneerAudioTest, EveryCuePlaysItsClipOnEnemyEffects) {
    AudioEvent fx, voice;
    audio_test::ChannelRecorder fxHeard(fx), voiceHeard(voice);
    TigerPioneerAudio& t = world.CreateObject("tiger").AddComponent<TigerPioneerAudio>();
    t.enemyAudioEvent = &fx;
    t.enemyVoiceAudioEvent = &voice;
    // The derived component registers as the one enemy instance, so code that knows only the base
    // type reaches it.
    EXPECT_EQ(EnemyAudio::Instance(), &t);
    struct Case {
        void (TigerPioneerAudio::*cue)();
        platform::AudioClip TigerPioneerAudio::*clip;
    };
    using T = TigerPioneerAudio;
    // The pairs are spelt out because field names do not follow from method names:
    // PlayWaterSplashBoomAudio2, for instance, plays water_splash_boom_baozha_2, which is filled
    // with "clip6".
    const Case cases[] = {
        {&T::PlayEvadeAudio1, &T::evade1},
        {&T::PlayEvadeAudio2, &T::evade2},
        {&T::PlayWaterSplashLightAudio1, &T::water_splash_light_1},
        {&T::PlayWaterSplashLightAudio2, &T::water_splash_light_2},
        {&T::PlayBodyFallAudio, &T::body_fall},
        {&T::PlayWaterSplashBoomAudio1, &T::water_splash_boom_1},
        {&T::PlayWaterSplashBoomAudio2, &T::water_splash_boom_baozha_2},
        {&T::PlayXiazaPengzhuangAudio1, &T::xiaza_pengzhuang_1},
        {&T::PlayXiazaPengzhuangAudio2, &T::xiaza_pengzhuang_2},
        {&T::PlayHeavyPunchAudio1, &T::zhongquan_1},
        {&T::PlayHeavyPunchAudio2, &T::zhongquan_2},
        {&T::PlayHeavyPunchAudio3, &T::zhongquan_hit_3},
        {&T::PlaySwordBachuAudio, &T::sword_bachu},
        {&T::PlayBadaoDuanyezhanAudio1, &T::badao_duanyezhan_1},
        {&T::PlayBadaoDuanyezhanAudio2, &T::badao_duanyezhan_2},
        {&T::PlayBadaozhanHitAudio1, &T::badaozhan_hit_1},
        {&T::PlayBadaozhanHitAudio2, &T::badaozhan_hit_2},
        {&T::PlayLightAttackAudio1, &T::voice_light_attack_1},
        {&T::PlayLightAttackAudio2, &T::voice_light_attack_2},
        {&T::PlayLightAttackAudio3, &T::voice_light_attack_3},
        {&T::PlayLightAttackAudio4, &T::voice_light_attack_4},
        {&T::PlayLightAttackEndAudio1, &T::voice_light_attack_end_1},
        {&T::PlayLightAttackEndAudio2, &T::voice_light_attack_end_2},
        {&T::PlayHeavyAttackAudio1, &T::voice_heavy_attack_1},
        {&T::PlayHeavyAttackAudio2, &T::voice_heavy_attack_2},
        {&T::PlayHeavyAttackAudio3, &T::voice_heavy_attack_3},
        {&T::PlayKickAudio1, &T::voice_kick_1},
        {&T::PlayKickAudio2, &T::voice_kick_2},
        {&T::PlayKickAudio3, &T::voice_kick_3},
        {&T::PlayHookPunchAudio, &T::voice_hook_punch},
        {&T::PlayVoiceStraightPunchAudio, &T::voice_long_attack_zhongquan_after_solidStone},
        {&T::PlayDialogueMidHurtAudio, &T::dialogue_mid_hurt},
        {&T::PlayDialogueBattleLoseAudio, &T::dialogue_mock_battle_lose},
    };
    int n = 0;
    // Filled completely before any cue plays, so a cue wired to a neighbour's field would give the
    // wrong number and not an empty name.
    for (const Case& c : cases)
        t.*c.clip = audio_test::Clip("clip" + std::to_string(n++));
    n = 0;
    for (const Case& c : cases) {
        // Cleared so that the comparison with a one-element list also catches a cue that raises
        // twice.
        fxHeard.names.clear();
        (t.*c.cue)();
        EXPECT_EQ(fxHeard.names, std::vector<std::string>{"clip" + std::to_string(n)}) << n;
        ++n;
    }
    EXPECT_TRUE(voiceHeard.names.empty());
}

}  // namespace
