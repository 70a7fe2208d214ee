/*
 * Each cue passes one clip member to Cue, which raises its address on the enemy-effects channel
 * inherited from EnemyAudio, or does nothing without a channel. These cues bypass the recent-pick
 * queue, so one may repeat back to back.
 */
#include "audio/DaShengAudio.h"

#include "shell/EventChannels.h"

void DaShengAudio::Cue(platform::AudioClip& clip) {
    if (enemyAudioEvent != nullptr) enemyAudioEvent->RaisedEvent(&clip);
}

void DaShengAudio::PlayStaffSwingAudio() {
    Cue(staff_swing);
}

void DaShengAudio::PlayHeavySwingAudio() {
    Cue(staff_swing_heavy);
}

void DaShengAudio::PlayStaffSpinAudio() {
    Cue(staff_spin);
}

void DaShengAudio::PlayKickAudio() {
    Cue(stone_kick);
}

void DaShengAudio::PlayEvadeAudio() {
    Cue(evade);
}

void DaShengAudio::PlayStoneStepAudio() {
    Cue(stone_step);
}

void DaShengAudio::PlayStoneLandAudio() {
    Cue(stone_land);
}

void DaShengAudio::PlayStoneGrindAudio() {
    Cue(stone_grind);
}
