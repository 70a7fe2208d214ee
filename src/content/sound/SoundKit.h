#pragma once
// Which clip goes where: the sound design of each fighter and scene, applied to the audio
// components the way a level designer would set them in the scene.
//
//   AddAudioManager(managerObject, "battle_theme_tiger");   // six lines, channels, the theme
//   WirePlayerAudio(player.AddComponent<PlayerAudio>());
//   WireTigerPioneerAudio(boss.AddComponent<TigerPioneerAudio>());
//   prepare.prepareClip = GetReadyClip();  prepare.BGM = BattleMusic("battle_theme_guangzhi");
//
// Which boss has which sounds is said by its row of the battle table (content/Battles.h).

#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {
class Object;
}

class AudioManager;
class MasterAudioManager;
class PlayerAudio;
class EnemyAudio;
class TigerPioneerAudio;
class DaShengAudio;
class UIAudio;

namespace content::sound {

// The sounds of a boss: its own clips are named "<voices>_voice_death", "<voices>_voice_hurt_1..3",
// "<voices>_line_player_down_1..2" and "<voices>_<cast>"; the staff lands on it as "<impact>1..3".
struct BossSoundSet {
    std::string_view voices;
    std::string_view impact;
    std::string_view cast;
};

inline constexpr BossSoundSet kGuangZhiSounds{"guangzhi", "wood_on_flesh_", "fire_burst"};
inline constexpr BossSoundSet kTigerPioneerSounds{"tiger", "wood_on_flesh_", "roaring_gust"};
// The staff on DaSheng's stone body is wood on stone.
inline constexpr BossSoundSet kDaShengSounds{"dasheng", "wood_on_stone_", "stone_grind"};

// The battle music of that name ("battle_theme_guangzhi").
platform::AudioClip BattleMusic(std::string_view theme);
// The menus' calm theme.
platform::AudioClip MenuMusic();
// The music line of the persistent audio manager (the world's "AudioManager" object) now holds
// `clip`; the next raise of the music channel plays it. False when the world has no such manager.
bool SetMusicTheme(platform::AudioClip clip);
// The music fades out over `seconds` of real time and stops (a scene is being left).
void FadeOutMusic(float seconds);
// The countdown's get-ready cue, the defeat gong, the victory jingle.
platform::AudioClip GetReadyClip();
platform::AudioClip DefeatClip();
platform::AudioClip VictoryJingleClip();

// Child objects "BGM", "PlayerFX", "EnemyFX", "PlayerVoice", "EnemyVoice" and "UIFX" under
// `object`, each with a line, and an AudioManager on `object` wired to them, to the game's
// channels, and to the boss's theme on the music line.
AudioManager& AddAudioManager(platform::Object& object, std::string_view theme);
// A "UIFX" child line and a MasterAudioManager on `object`, wired to the menu's channels.
MasterAudioManager& AddMasterAudioManager(platform::Object& object);

void WirePlayerAudio(PlayerAudio& audio);
// A boss's cues (its impacts, voices and casts); the spells' sounds are the same for all.
void WireEnemyAudio(EnemyAudio& audio, const BossSoundSet& boss);
// The Tiger Vanguard's: WireEnemyAudio for him and his 34 own cues.
void WireTigerPioneerAudio(TigerPioneerAudio& audio);
// DaSheng's: WireEnemyAudio for it and its staff, stone and grinding cues.
void WireDaShengAudio(DaShengAudio& audio);
void WireUIAudio(UIAudio& audio);

}  // namespace content::sound
