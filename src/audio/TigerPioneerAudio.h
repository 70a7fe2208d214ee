#pragma once
// The Tiger Vanguard's own cues on top of the boss cues: its evades, splashes and falls in the
// ravine's shallow water, its smashes and heavy punches, the sword drawn and its cuts, its voices
// and its two lines of dialogue. Every cue raises one clip on the enemy-effects channel, voices and
// dialogue included. The animations call them at the matching frames; the knock-out reaction also
// calls PlayDialogueMidHurtAudio from code.

#include "audio/EnemyAudio.h"
#include "bosses/ITigerPioneerVoice.h"

class TigerPioneerAudio : public EnemyAudio, public ITigerPioneerVoice {
  public:
    platform::AudioClip evade1;
    platform::AudioClip evade2;
    platform::AudioClip water_splash_light_1;
    platform::AudioClip water_splash_light_2;
    platform::AudioClip body_fall;
    platform::AudioClip water_splash_boom_1;
    platform::AudioClip water_splash_boom_baozha_2;
    platform::AudioClip xiaza_pengzhuang_1;
    platform::AudioClip xiaza_pengzhuang_2;
    platform::AudioClip zhongquan_1;
    platform::AudioClip zhongquan_2;
    platform::AudioClip zhongquan_hit_3;
    platform::AudioClip sword_bachu;
    platform::AudioClip badao_duanyezhan_1;
    platform::AudioClip badao_duanyezhan_2;
    platform::AudioClip badaozhan_hit_1;
    platform::AudioClip badaozhan_hit_2;
    platform::AudioClip voice_short_hurt;  // no cue plays it
    platform::AudioClip voice_light_attack_1;
    platform::AudioClip voice_light_attack_2;
    platform::AudioClip voice_light_attack_3;
    platform::AudioClip voice_light_attack_4;
    platform::AudioClip voice_light_attack_end_1;
    platform::AudioClip voice_light_attack_end_2;
    platform::AudioClip voice_heavy_attack_1;
    platform::AudioClip voice_heavy_attack_2;
    platform::AudioClip voice_heavy_attack_3;
    platform::AudioClip voice_kick_1;
    platform::AudioClip voice_kick_2;
    platform::AudioClip voice_kick_3;
    platform::AudioClip voice_hook_punch;
    platform::AudioClip voice_long_attack_zhongquan_after_solidStone;
    platform::AudioClip dialogue_mid_hurt;
    platform::AudioClip dialogue_mock_battle_lose;

    void PlayEvadeAudio1();
    void PlayEvadeAudio2();
    void PlayWaterSplashLightAudio1();
    void PlayWaterSplashLightAudio2();
    void PlayBodyFallAudio();
    void PlayWaterSplashBoomAudio1();
    void PlayWaterSplashBoomAudio2();
    void PlayXiazaPengzhuangAudio1();
    void PlayXiazaPengzhuangAudio2();
    void PlayHeavyPunchAudio1();
    void PlayHeavyPunchAudio2();
    void PlayHeavyPunchAudio3();
    void PlaySwordBachuAudio();
    void PlayBadaoDuanyezhanAudio1();
    void PlayBadaoDuanyezhanAudio2();
    void PlayBadaozhanHitAudio1();
    void PlayBadaozhanHitAudio2();
    void PlayLightAttackAudio1();
    void PlayLightAttackAudio2();
    void PlayLightAttackAudio3();
    void PlayLightAttackAudio4();
    void PlayLightAttackEndAudio1();
    void PlayLightAttackEndAudio2();
    void PlayHeavyAttackAudio1();
    void PlayHeavyAttackAudio2();
    void PlayHeavyAttackAudio3();
    void PlayKickAudio1();
    void PlayKickAudio2();
    void PlayKickAudio3();
    void PlayHookPunchAudio();
    void PlayVoiceStraightPunchAudio();
    void PlayDialogueMidHurtAudio() override;
    void PlayDialogueBattleLoseAudio();

  private:
    void Cue(platform::AudioClip& clip);
};
