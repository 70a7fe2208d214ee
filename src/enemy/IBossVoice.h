#pragma once
// The one voice cue the boss controller plays itself: the hurt voice when a heavy blow gets
// through (the enemy cues' PlayAudioNonRepeat(behit_voice)). The enemy cue component implements
// this beside IEnemyAudio, and the controller reaches it through IEnemyAudio::Instance().

class IBossVoice {
  public:
    IBossVoice() = default;
    virtual ~IBossVoice() = default;
    IBossVoice(const IBossVoice&) = delete;
    IBossVoice& operator=(const IBossVoice&) = delete;

    // Plays the boss's be-hit voice unless that voice is still sounding.
    virtual void PlayBeHitVoice() = 0;
};
