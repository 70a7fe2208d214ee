/*
 * Maps each parameterless cue method to one member clip and sends it through Cue to a single
 * shared channel. The methods keep no state and do not depend on each other, so they can be called
 * in any order. Adding a cue takes a clip member, a method and one Cue call.
 */
#include "audio/TigerPioneerAudio.h"

#include "shell/EventChannels.h"

// Without a channel the cue is silently dropped. The channel gets the address of the member clip,
// not a copy, so the clip has to outlive any use a listener makes of that pointer.
void TigerPioneerAudio::Cue(platform::AudioClip& clip) {
    if (enemyAudioEvent != nullptr) enemyAudioEvent->RaisedEvent(&clip);
}

void TigerPioneerAudio::PlayEvadeAudio1() {
    Cue(evade1);
}

void TigerPioneerAudio::PlayEvadeAudio2() {
    Cue(evade2);
}

void TigerPioneerAudio::PlayWaterSplashLightAudio1() {
    Cue(water_splash_light_1);
}

void TigerPioneerAudio::PlayWaterSplashLightAudio2() {
    Cue(water_splash_light_2);
}

void TigerPioneerAudio::PlayBodyFallAudio() {
    Cue(body_fall);
}

void TigerPioneerAudio::PlayWaterSplashBoomAudio1() {
    Cue(water_splash_boom_1);
}

// The clip's name differs from its pair's: the second boom plays water_splash_boom_baozha_2.
void TigerPioneerAudio::PlayWaterSplashBoomAudio2() {
    Cue(water_splash_boom_baozha_2);
}

void TigerPioneerAudio::PlayXiazaPengzhuangAudio1() {
    Cue(xiaza_pengzhuang_1);
}

void TigerPioneerAudio::PlayXiazaPengzhuangAudio2() {
    Cue(xiaza_pengzhuang_2);
}

void TigerPioneerAudio::PlayHeavyPunchAudio1() {
    Cue(zhongquan_1);
}

void TigerPioneerAudio::PlayHeavyPunchAudio2() {
    Cue(zhongquan_2);
}

// Plays zhongquan_hit_3, which breaks the plain numbering of the first two punches.
void TigerPioneerAudio::PlayHeavyPunchAudio3() {
    Cue(zhongquan_hit_3);
}

void TigerPioneerAudio::PlaySwordBachuAudio() {
    Cue(sword_bachu);
}

void TigerPioneerAudio::PlayBadaoDuanyezhanAudio1() {
    Cue(badao_duanyezhan_1);
}

void TigerPioneerAudio::PlayBadaoDuanyezhanAudio2() {
    Cue(badao_duanyezhan_2);
}

void TigerPioneerAudio::PlayBadaozhanHitAudio1() {
    Cue(badaozhan_hit_1);
}

void TigerPioneerAudio::PlayBadaozhanHitAudio2() {
    Cue(badaozhan_hit_2);
}

void TigerPioneerAudio::PlayLightAttackAudio1() {
    Cue(voice_light_attack_1);
}

void TigerPioneerAudio::PlayLightAttackAudio2() {
    Cue(voice_light_attack_2);
}

void TigerPioneerAudio::PlayLightAttackAudio3() {
    Cue(voice_light_attack_3);
}

void TigerPioneerAudio::PlayLightAttackAudio4() {
    Cue(voice_light_attack_4);
}

void TigerPioneerAudio::PlayLightAttackEndAudio1() {
    Cue(voice_light_attack_end_1);
}

void TigerPioneerAudio::PlayLightAttackEndAudio2() {
    Cue(voice_light_attack_end_2);
}

void TigerPioneerAudio::PlayHeavyAttackAudio1() {
    Cue(voice_heavy_attack_1);
}

void TigerPioneerAudio::PlayHeavyAttackAudio2() {
    Cue(voice_heavy_attack_2);
}

void TigerPioneerAudio::PlayHeavyAttackAudio3() {
    Cue(voice_heavy_attack_3);
}

void TigerPioneerAudio::PlayKickAudio1() {
    Cue(voice_kick_1);
}

void TigerPioneerAudio::PlayKickAudio2() {
    Cue(voice_kick_2);
}

void TigerPioneerAudio::PlayKickAudio3() {
    Cue(voice_kick_3);
}

void TigerPioneerAudio::PlayHookPunchAudio() {
    Cue(voice_hook_punch);
}

// The member behind this cue has a much longer name than the method, so search for the clip and
// not the cue when replacing the sound.
void TigerPioneerAudio::PlayVoiceStraightPunchAudio() {
    Cue(voice_long_attack_zhongquan_after_solidStone);
}

// Overrides the voice interface, so code holding only an ITigerPioneerVoice can trigger this line.
void TigerPioneerAudio::PlayDialogueMidHurtAudio() {
    Cue(dialogue_mid_hurt);
}

void TigerPioneerAudio::PlayDialogueBattleLoseAudio() {
    Cue(dialogue_mock_battle_lose);
}
