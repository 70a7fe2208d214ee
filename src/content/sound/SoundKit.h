#pragma once
// Which clip goes where: the sound design of each fighter and scene, applied to the audio
// components the way a level designer would set them in the scene.
//
//   AddAudioManager(managerObject, BossSound::TigerPioneer);   // six lines, channels, the theme
//   WirePlayerAudio(player.AddComponent<PlayerAudio>());
//   WireTigerPioneerAudio(boss.AddComponent<TigerPioneerAudio>());
//   prepare.prepareClip = GetReadyClip();  prepare.BGM = BattleMusic(BossSound::GuangZhi);

#include "platform/audio/AudioClip.h"

namespace platform {
class Object;
}

class AudioManager;
class MasterAudioManager;
class PlayerAudio;
class EnemyAudio;
class TigerPioneerAudio;
class UIAudio;

namespace content::sound {

enum class BossSound { GuangZhi, TigerPioneer, DaSheng };

// The battle music of a boss's scene.
platform::AudioClip BattleMusic(BossSound boss);
// The countdown's get-ready cue, the defeat gong, the victory jingle.
platform::AudioClip GetReadyClip();
platform::AudioClip DefeatClip();
platform::AudioClip VictoryJingleClip();

// Child objects "BGM", "PlayerFX", "EnemyFX", "PlayerVoice", "EnemyVoice" and "UIFX" under
// `object`, each with a line, and an AudioManager on `object` wired to them, to the game's
// channels, and to the boss's theme on the music line.
AudioManager& AddAudioManager(platform::Object& object, BossSound boss);
// A "UIFX" child line and a MasterAudioManager on `object`, wired to the menu's channels.
MasterAudioManager& AddMasterAudioManager(platform::Object& object);

void WirePlayerAudio(PlayerAudio& audio);
// A boss's cues (its impacts, voices and casts); the spells' sounds are the same for all.
void WireEnemyAudio(EnemyAudio& audio, BossSound boss);
// The Tiger Vanguard's: WireEnemyAudio for him and his 34 own cues.
void WireTigerPioneerAudio(TigerPioneerAudio& audio);
void WireUIAudio(UIAudio& audio);

}  // namespace content::sound
