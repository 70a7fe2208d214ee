#pragma once
// The player's sound cues: techniques, parry, perfect dodge, appel, jumps and landing, drinking,
// rock solid absorbing a hit, hurt and death. Each cue raises one clip on a sound channel; the
// audio manager plays it on that channel's line, replacing what the line played.
//
// A singleton: the first live instance registers as Instance; a later one removes itself on
// creation. It is also the live instance of the cue interfaces the combat rules and the player
// character call (IPlayerAudio, CharacterAudio).

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "player/CharacterAudio.h"
#include "player/IPlayerAudio.h"

class AudioEvent;

class PlayerAudio : public IPlayerAudio, public CharacterAudio {
  public:
    // The live instance, or nullptr (also once its scene is unloaded).
    static PlayerAudio* Instance() { return instance_.Get(); }

    AudioEvent* enemyAudioEvent = nullptr;
    AudioEvent* playerAudioEvent = nullptr;  // player effects: most cues
    AudioEvent* enemyVoiceAudioEvent = nullptr;
    AudioEvent* playerVoiceAudioEvent = nullptr;  // hurt and death voices
    AudioEvent* uiAudioEvent = nullptr;
    platform::AudioClip multi_attack;
    // The second element is the single-ball jab cue.
    std::vector<platform::AudioClip> tr_voice_attack;
    platform::AudioClip tr_parry;
    platform::AudioClip tr_perfect_dodge;
    platform::AudioClip tr_appel;
    platform::AudioClip tr_jumpup;
    platform::AudioClip tr_jumpdown;
    platform::AudioClip tr_fashu_tttb_success;
    platform::AudioClip tr_drink;
    platform::AudioClip tr_voice_hurt;
    platform::AudioClip tr_voice_behit1;
    platform::AudioClip tr_die;

    // More than one ball: multi_attack; a single jab (index 3): tr_voice_attack[1]; else nothing.
    void PlayAttackAudio(int index, int ballCount) override;
    void PlayPerfectDodgeAudio() override;
    void PlayParryAudio() override;
    void PlayAppelAudio() override;
    void PlayDrinkAudio() override;
    void PlayKnockOutAudio() override;
    void PlayJumpUpAudio() override;
    void PlayJumpDownAudio();
    // The hurt voice on the voice line, then the impact on the effects line.
    void PlayHurtAudio() override;
    // The death voice on the voice line, then the impact on the effects line.
    void PlayDieAudio() override;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static void Raise(AudioEvent* channel, platform::AudioClip& clip);

    static inline platform::Ref<PlayerAudio> instance_;
};
