#pragma once
// The battle's audio manager: the six sound lines (music, player effects, enemy effects, player
// voice, enemy voice, UI effects), each fed by its sound channel and playing one clip at a time,
// the music loop with its fades, the master volume from the volume channel, and the pause panel's
// question "what is the volume now?" answered on the volume-sync channel.
//
// Lifecycle: when enabled it listens to its six sound channels, the volume channel and the pause
// channel (in that order) and starts the music loop; when disabled it stops listening, and the
// loop and any fade end with it.
//
// Music levels on the music line: a fade-in always runs from 0.1 to 0.5, and 0.5 is full volume.
// The music line's own clip is the music; the clip a music-channel event carries is not used.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace platform

class AudioEvent;
class FloatEventSO;
class VoidEvent;

class AudioManager : public platform::Component {
  public:
    static constexpr float kMusicFadeFloor = 0.1f;
    static constexpr float kMusicFullVolume = 0.5f;
    // The music loop starts over when this little of the clip is left (seconds).
    static constexpr float kLoopLeadSeconds = 1.0f;

    AudioEvent* playerFXEvent = nullptr;
    AudioEvent* enemyFXEvent = nullptr;
    AudioEvent* enemyVoiceAudioEvent = nullptr;
    AudioEvent* playerVoiceAudioEvent = nullptr;
    AudioEvent* UIFXEvent = nullptr;
    AudioEvent* BGMEvent = nullptr;
    FloatEventSO* volumeEvent = nullptr;  // slider value
    VoidEvent* pauseEvent = nullptr;
    FloatEventSO* syncVolumeEvent = nullptr;  // decibels
    platform::Ref<platform::AudioSource> BGMSource;
    platform::Ref<platform::AudioSource> PlayerFXSource;
    platform::Ref<platform::AudioSource> EnemyFXSource;
    platform::Ref<platform::AudioSource> PlayerVoiceFXSource;
    platform::Ref<platform::AudioSource> EnemyVoiceFXSource;
    platform::Ref<platform::AudioSource> UIFXSource;
    // The world's mixer when left unset.
    platform::AudioMixer* mixer = nullptr;

    void OnPlayerFXEvent(platform::AudioClip* clip);
    void OnEnemyFXEvent(platform::AudioClip* clip);
    void OnPlayerVoiceFXEvent(platform::AudioClip* clip);
    void OnEnemyVoiceFXEvent(platform::AudioClip* clip);
    void OnUIFXEvent(platform::AudioClip* clip);
    // Starts the music line's own clip from the start and fades it in over 0.3 scaled seconds.
    void OnPlayBGMEvent(platform::AudioClip* clip);
    void OnVolumeEvent(float amount);
    void OnPauseEvent();

    // The player's side of a battle's end: the music fades out over 2 real seconds.
    void PlayerStopBGM();
    // The enemy's side: the music fades out over 0.1 real seconds.
    void EnemyStopBGM();

    // From 0.1 to 0.5 over `fadeDuration` scaled seconds (held while the game is paused).
    platform::Routine FadeInMusic(float fadeDuration);
    // From the current volume to 0 over `fadeDuration` real seconds, then the line stops.
    platform::Routine FadeOutMusic(float fadeDuration);
    // The music loop: a second before the clip's end it fades out, and after a scaled second
    // (and once that fade has stopped the line) plays the clip again and fades it in.
    platform::Routine ManageBGM();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void PlayOnLine(platform::AudioSource* line, platform::AudioClip* clip);
};
