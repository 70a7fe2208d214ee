#pragma once
// DaSheng's own cues on top of the boss cues: the heavy staff swinging and spinning, its stone
// feet on the peak's rock (steps, landings, kicks) and the grinding of its stone body as it winds
// up. Every cue raises one clip on the enemy-effects channel; its animations call them at the
// matching frames.

#include "audio/EnemyAudio.h"

class DaShengAudio : public EnemyAudio {
  public:
    platform::AudioClip staff_swing;
    platform::AudioClip staff_swing_heavy;
    platform::AudioClip staff_spin;
    platform::AudioClip stone_kick;
    platform::AudioClip evade;
    platform::AudioClip stone_step;
    platform::AudioClip stone_land;
    platform::AudioClip stone_grind;

    void PlayStaffSwingAudio();
    void PlayHeavySwingAudio();
    void PlayStaffSpinAudio();
    void PlayKickAudio();
    void PlayEvadeAudio();
    void PlayStoneStepAudio();
    void PlayStoneLandAudio();
    void PlayStoneGrindAudio();

  private:
    void Cue(platform::AudioClip& clip);
};
