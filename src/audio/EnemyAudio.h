#pragma once
// The boss's sound cues: its dodge, the impacts of blows it deals and takes, its hurt voices and
// death, its hit absorbed by the player's rock solid, the immobilize spell taking hold, holding and
// breaking, and its line when the player dies. Every cue raises its clip on the enemy-effects
// channel, except the death voice and the player-death line (enemy voice).
//
// A singleton: the first live instance registers as Instance; a later one removes itself on
// creation. It is also the live instance the combat rules and the boss controller call
// (IEnemyAudio, IBossVoice).
//
// Non-repeating picks share one queue of recent indices across every array, so a recent index 2
// of `behit` bars index 2 of `behit_voice` too. With `maxNonRepeat` 0 the picks are fully random.

#include <vector>

#include "enemy/IBossVoice.h"
#include "enemy/IEnemyDodgeCue.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "player/IEnemyAudio.h"

class AudioEvent;
class Data;

class EnemyAudio : public IEnemyAudio, public IBossVoice, public IEnemyDodgeCue {
  public:
    // Real seconds between the frozen-continue routine's ticks, and the counts it waits for.
    static constexpr float kFrozenTick = 0.1f;
    static constexpr float kFrozenContinueAt = 2.0f;
    static constexpr float kFrozenGiveUpAt = 5.0f;

    // The live instance, or nullptr (also once its scene is unloaded).
    static EnemyAudio* Instance() { return instance_.Get(); }

    // The boss's record on the same object, found on creation when not set; its isFrozen is polled.
    platform::Ref<Data> data;
    AudioEvent* enemyAudioEvent = nullptr;       // enemy effects: almost every cue
    AudioEvent* enemyVoiceAudioEvent = nullptr;  // the death voice and the player-death line
    AudioEvent* playerVoiceAudioEvent = nullptr;
    AudioEvent* playerAudioEvent = nullptr;
    AudioEvent* uiAudioEvent = nullptr;
    platform::AudioClip dodge;
    std::vector<platform::AudioClip> behit;
    platform::AudioClip dead;
    std::vector<platform::AudioClip> behit_voice;
    std::vector<platform::AudioClip> fashu;
    platform::AudioClip fashu_tttb_success;
    platform::AudioClip fashu_dss_hit;
    platform::AudioClip fashu_dss_continue;
    platform::AudioClip fashu_dss_break;
    platform::AudioClip self_die;
    std::vector<platform::AudioClip> player_die;
    int maxNonRepeat = 0;
    // Recent picks, oldest first, shared by every array.
    std::vector<int> _playedIndices;

    void PlayDodgeAudio() override;
    // A non-repeating impact of `behit`.
    void PlayHurtAudio() override;
    // A non-repeating voice of `behit_voice`.
    void PlayHurtVoiceAudio();
    // A random clip of `array` not among the recent picks, on the enemy-effects channel.
    void PlayAudioNonRepeat(std::vector<platform::AudioClip>& array);
    void PlayKnockOutAudio() override;
    // The immobilize hit, then the frozen-continue routine: every 0.1 real seconds it looks at
    // data.isFrozen; the continue cue plays on the 20th tick, the break cue at the first tick after
    // the freeze ends, and after the 51st tick (about 5.1 s) it gives up silently.
    void PlayOnFrozenAudio();
    // Logs "破定音效", plays the break cue and ends a pending frozen-continue routine.
    void PlayBreakFrozenAudio();
    // One impact of `behit` on enemy effects, then `dead` on enemy voice.
    void PlayDieAudio();
    // A random clip of `player_die` on enemy voice.
    void PlayLineWhenPlayerDie();

    // The boss controller's hurt voice: a non-repeating voice of `behit_voice`, on the enemy-voice
    // line. The controller's call comes from inside the blow that the hit area then answers with
    // an impact on the enemy-effects line in the same frame; on one line the impact would replace
    // the voice before a single sample of it is heard.
    void PlayBeHitVoice() override;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    platform::Routine FrozenContinue();
    void BreakFrozenCue();
    void PickNonRepeat(std::vector<platform::AudioClip>& array, AudioEvent* channel);
    static void Raise(AudioEvent* channel, platform::AudioClip& clip);

    platform::RoutineHandle frozenRoutine_;
    static inline platform::Ref<EnemyAudio> instance_;
};
