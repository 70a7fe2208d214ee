/*
 * Connects the game's audio components to synthesized clips and to the shared event channels.
 * Clips are fetched by name through SoundClip, so the strings here must match the names the
 * recipes register. The Add functions build a manager together with child objects that carry its
 * audio sources, while the Wire functions fill in components that already exist. Both sides take
 * their events from the same channels, which is how a sound raised by a fighter reaches the
 * manager that plays it. The music functions look the manager up by object name at each call and
 * cope with its absence.
 */
#include "content/sound/SoundKit.h"

#include "audio/AudioManager.h"
#include "audio/DaShengAudio.h"
#include "audio/EnemyAudio.h"
#include "audio/MasterAudioManager.h"
#include "audio/PlayerAudio.h"
#include "audio/TigerPioneerAudio.h"
#include "audio/UIAudio.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "shell/Channels.h"

namespace content::sound {

namespace {

// Joins the boss's voice prefix and the ending with an underscore: "tiger" and "voice_hurt_1" give
// "tiger_voice_hurt_1", a name AddBossVoiceRecipes registers.
platform::AudioClip BossClip(const BossSoundSet& boss, std::string_view what) {
    return SoundClip(std::string(boss.voices) + "_" + std::string(what));
}

// Each line is a child object with a single AudioSource, so every kind of sound has a source of
// its own. The returned reference is to a component on that child, and callers store its address,
// so the child has to outlive the manager's use of it.
platform::AudioSource& AddLine(platform::Object& parent, const char* name,
                               platform::MixerGroup group = platform::MixerGroup::Effects) {
    platform::Object& child = parent.world().CreateObject(name);
    child.SetParent(&parent);
    platform::AudioSource& line = child.AddComponent<platform::AudioSource>();
    line.loop = false;
    line.outputGroup = group;
    return line;
}

}  // namespace

platform::AudioClip BattleMusic(std::string_view theme) {
    return SoundClip(theme);
}

platform::AudioClip MenuMusic() {
    return SoundClip("menu_theme");
}

namespace {

// Searches the current world by object name, so renaming that object cuts off SetMusicTheme and
// FadeOutMusic. Gives null when either the object or its component is absent.
AudioManager* PersistentAudioManager() {
    platform::Object* object = platform::World::Current().FindByName("AudioManager");
    return object != nullptr ? object->GetComponent<AudioManager>() : nullptr;
}

}  // namespace

// Returns false, with nothing changed, when there is no manager or its music source isn't set.
bool SetMusicTheme(platform::AudioClip clip) {
    AudioManager* manager = PersistentAudioManager();
    platform::AudioSource* music = manager != nullptr ? manager->BGMSource.Get() : nullptr;
    if (music == nullptr) return false;
    // Only the clip is swapped; starting playback is left to others.
    music->clip = std::move(clip);
    return true;
}

// The fade is a routine started on the manager itself, as it has to run over time. Without a
// manager the call does nothing.
void FadeOutMusic(float seconds) {
    if (AudioManager* manager = PersistentAudioManager())
        manager->StartRoutine(manager->FadeOutMusic(seconds));
}

platform::AudioClip GetReadyClip() {
    return SoundClip("battle_get_ready");
}

platform::AudioClip DefeatClip() {
    return SoundClip("battle_defeat_gong");
}

platform::AudioClip VictoryJingleClip() {
    return SoundClip("battle_victory_jingle");
}

// The manager listens on the very channels the Wire functions hand to the fighters and the UI, so
// a channel changed on one side must be changed on the other.
AudioManager& AddAudioManager(platform::Object& object, std::string_view theme) {
    AudioManager& m = object.AddComponent<AudioManager>();
    m.playerFXEvent = &channels::playerFX.Get();
    m.enemyFXEvent = &channels::enemyFX.Get();
    m.enemyVoiceAudioEvent = &channels::enemyVoice.Get();
    m.playerVoiceAudioEvent = &channels::playerVoice.Get();
    m.UIFXEvent = &channels::UIFX.Get();
    m.BGMEvent = &channels::BGM.Get();
    m.volumeEvent = &channels::volume.Get();
    m.pauseEvent = &channels::pause.Get();
    m.syncVolumeEvent = &channels::syncVolume.Get();
    // The only line in the Music group; the five below take the default, Effects, so music and
    // effects can be mixed apart.
    platform::AudioSource& music = AddLine(object, "BGM", platform::MixerGroup::Music);
    // The music loop starts the theme over itself; the line never loops on its own.
    music.clip = BattleMusic(theme);
    music.volume = AudioManager::kMusicFullVolume;
    m.BGMSource = &music;
    m.PlayerFXSource = &AddLine(object, "PlayerFX");
    m.EnemyFXSource = &AddLine(object, "EnemyFX");
    m.PlayerVoiceFXSource = &AddLine(object, "PlayerVoice");
    m.EnemyVoiceFXSource = &AddLine(object, "EnemyVoice");
    m.UIFXSource = &AddLine(object, "UIFX");
    return m;
}

// A smaller set than AddAudioManager's: one UI line and the settings and volume channels, with no
// music or fighter sounds.
MasterAudioManager& AddMasterAudioManager(platform::Object& object) {
    MasterAudioManager& m = object.AddComponent<MasterAudioManager>();
    m.UIFXSource = &AddLine(object, "UIFX");
    m.syncVolumeEvent = &channels::syncVolume.Get();
    m.settingEvent = &channels::settingsOpened.Get();
    m.volumeEvent = &channels::volume.Get();
    m.UIFXEvent = &channels::UIFX.Get();
    return m;
}

// The player's component also gets the enemy channels, as WireEnemyAudio gives the player's to the
// enemy, so either can raise sounds on the other's lines.
void WirePlayerAudio(PlayerAudio& audio) {
    audio.enemyAudioEvent = &channels::enemyFX.Get();
    audio.playerAudioEvent = &channels::playerFX.Get();
    audio.enemyVoiceAudioEvent = &channels::enemyVoice.Get();
    audio.playerVoiceAudioEvent = &channels::playerVoice.Get();
    audio.uiAudioEvent = &channels::UIFX.Get();
    audio.multi_attack = SoundClip("staff_multi_surge");
    // Light, the jab's thrust (the single-ball jab cue), heavy.
    audio.tr_voice_attack = {SoundClip("staff_whoosh_light"), SoundClip("staff_thrust"),
                             SoundClip("staff_whoosh_medium"), SoundClip("staff_whoosh_heavy")};
    audio.tr_parry = SoundClip("staff_parry_ring");
    audio.tr_perfect_dodge = SoundClip("perfect_dodge_shimmer");
    audio.tr_appel = SoundClip("appel_step");
    audio.tr_jumpup = SoundClip("jump_up");
    audio.tr_jumpdown = SoundClip("jump_landing");
    audio.tr_fashu_tttb_success = SoundClip("rock_solid_absorb");
    audio.tr_drink = SoundClip("drink_gourd");
    // This and player_voice_death are the two names AddPlayerVoiceRecipes registers; player_struck
    // is a separate clip.
    audio.tr_voice_hurt = SoundClip("player_voice_hurt");
    audio.tr_voice_behit1 = SoundClip("player_struck");
    audio.tr_die = SoundClip("player_voice_death");
}

// Fills what all bosses share. The sound set supplies three parts of names: the impact prefix, the
// voice prefix and the ending of the cast clip.
void WireEnemyAudio(EnemyAudio& audio, const BossSoundSet& boss) {
    audio.enemyAudioEvent = &channels::enemyFX.Get();
    audio.enemyVoiceAudioEvent = &channels::enemyVoice.Get();
    audio.playerVoiceAudioEvent = &channels::playerVoice.Get();
    audio.playerAudioEvent = &channels::playerFX.Get();
    audio.uiAudioEvent = &channels::UIFX.Get();
    audio.dodge = SoundClip("boss_dodge");
    // This list is grown by push_back, so it is emptied first; wiring the same component twice
    // still leaves three impacts, not six. The other lists are assigned whole.
    audio.behit.clear();
    // The number follows the prefix directly, unlike in BossClip, so any separator must already be
    // part of boss.impact: "x_" gives "x_1" to "x_3".
    for (int i = 1; i <= 3; ++i)
        audio.behit.push_back(SoundClip(std::string(boss.impact) + std::to_string(i)));
    // The boss's own death cry; self_die below is a collapse sound common to all bosses.
    audio.dead = BossClip(boss, "voice_death");
    audio.behit_voice = {BossClip(boss, "voice_hurt_1"), BossClip(boss, "voice_hurt_2"),
                         BossClip(boss, "voice_hurt_3")};
    audio.fashu = {BossClip(boss, boss.cast)};
    audio.fashu_tttb_success = SoundClip("rock_solid_repel");
    audio.fashu_dss_hit = SoundClip("immobilize_hit");
    audio.fashu_dss_continue = SoundClip("immobilize_hold");
    audio.fashu_dss_break = SoundClip("immobilize_break");
    audio.self_die = SoundClip("boss_collapse");
    audio.player_die = {BossClip(boss, "line_player_down_1"), BossClip(boss, "line_player_down_2")};
    // Never the same impact or voice twice running.
    audio.maxNonRepeat = 1;
}

// The shared wiring runs first, then the Tiger's own clips are added. Each clip name here is
// "tiger_" followed by the field's name, so a renamed clip has to be changed both here and where
// it is registered.
void WireTigerPioneerAudio(TigerPioneerAudio& audio) {
    WireEnemyAudio(audio, kTigerPioneerSounds);
    audio.evade1 = SoundClip("tiger_evade1");
    audio.evade2 = SoundClip("tiger_evade2");
    audio.water_splash_light_1 = SoundClip("tiger_water_splash_light_1");
    audio.water_splash_light_2 = SoundClip("tiger_water_splash_light_2");
    audio.body_fall = SoundClip("tiger_body_fall");
    audio.water_splash_boom_1 = SoundClip("tiger_water_splash_boom_1");
    audio.water_splash_boom_baozha_2 = SoundClip("tiger_water_splash_boom_baozha_2");
    audio.xiaza_pengzhuang_1 = SoundClip("tiger_xiaza_pengzhuang_1");
    audio.xiaza_pengzhuang_2 = SoundClip("tiger_xiaza_pengzhuang_2");
    audio.zhongquan_1 = SoundClip("tiger_zhongquan_1");
    audio.zhongquan_2 = SoundClip("tiger_zhongquan_2");
    audio.zhongquan_hit_3 = SoundClip("tiger_zhongquan_hit_3");
    audio.sword_bachu = SoundClip("tiger_sword_bachu");
    audio.badao_duanyezhan_1 = SoundClip("tiger_badao_duanyezhan_1");
    audio.badao_duanyezhan_2 = SoundClip("tiger_badao_duanyezhan_2");
    audio.badaozhan_hit_1 = SoundClip("tiger_badaozhan_hit_1");
    audio.badaozhan_hit_2 = SoundClip("tiger_badaozhan_hit_2");
    audio.voice_short_hurt = SoundClip("tiger_voice_short_hurt");
    audio.voice_light_attack_1 = SoundClip("tiger_voice_light_attack_1");
    audio.voice_light_attack_2 = SoundClip("tiger_voice_light_attack_2");
    audio.voice_light_attack_3 = SoundClip("tiger_voice_light_attack_3");
    audio.voice_light_attack_4 = SoundClip("tiger_voice_light_attack_4");
    audio.voice_light_attack_end_1 = SoundClip("tiger_voice_light_attack_end_1");
    audio.voice_light_attack_end_2 = SoundClip("tiger_voice_light_attack_end_2");
    audio.voice_heavy_attack_1 = SoundClip("tiger_voice_heavy_attack_1");
    audio.voice_heavy_attack_2 = SoundClip("tiger_voice_heavy_attack_2");
    audio.voice_heavy_attack_3 = SoundClip("tiger_voice_heavy_attack_3");
    audio.voice_kick_1 = SoundClip("tiger_voice_kick_1");
    audio.voice_kick_2 = SoundClip("tiger_voice_kick_2");
    audio.voice_kick_3 = SoundClip("tiger_voice_kick_3");
    audio.voice_hook_punch = SoundClip("tiger_voice_hook_punch");
    audio.voice_long_attack_zhongquan_after_solidStone =
        SoundClip("tiger_voice_long_attack_zhongquan_after_solidStone");
    audio.dialogue_mid_hurt = SoundClip("tiger_dialogue_mid_hurt");
    audio.dialogue_mock_battle_lose = SoundClip("tiger_dialogue_mock_battle_lose");
}

// Same order as for the Tiger: shared wiring, then the staff and stone sounds, named "dasheng_"
// plus the field's name.
void WireDaShengAudio(DaShengAudio& audio) {
    WireEnemyAudio(audio, kDaShengSounds);
    audio.staff_swing = SoundClip("dasheng_staff_swing");
    audio.staff_swing_heavy = SoundClip("dasheng_staff_swing_heavy");
    audio.staff_spin = SoundClip("dasheng_staff_spin");
    audio.stone_kick = SoundClip("dasheng_stone_kick");
    audio.evade = SoundClip("dasheng_evade");
    audio.stone_step = SoundClip("dasheng_stone_step");
    audio.stone_land = SoundClip("dasheng_stone_land");
    audio.stone_grind = SoundClip("dasheng_stone_grind");
}

void WireUIAudio(UIAudio& audio) {
    audio.audioEvent = &channels::UIFX.Get();
    // Goes through VictoryJingleClip so that the jingle's name is written in one place.
    audio.battle_win = VictoryJingleClip();
    audio.comfirm = SoundClip("ui_confirm");
}

}  // namespace content::sound
