/*
 * Turns gameplay cues into clips raised on the player's event channels, with one registered
 * instance serving the callers. OnCreate claims that role and OnDestroy resigns it. The cues go
 * through Raise, which hands the channel a pointer to the member clip and does nothing when the
 * channel is null.
 */
#include "audio/PlayerAudio.h"

#include "platform/core/World.h"
#include "shell/EventChannels.h"

namespace {
constexpr int kJabIndex = 3;
}

void PlayerAudio::OnCreate() {
    // A duplicate returns before registering, so the first instance stays the one that callers
    // reach.
    if (instance_.Get() != nullptr && instance_.Get() != this) {
        world().DestroyComponent(*this);
        return;
    }
    instance_ = this;
    BecomeInstance();
    BecomeCueInstance(Life());
}

void PlayerAudio::OnDestroy() {
    ResignInstance();
    ResignCueInstance();
}

void PlayerAudio::Raise(AudioEvent* channel, platform::AudioClip& clip) {
    if (channel != nullptr) channel->RaisedEvent(&clip);
}

void PlayerAudio::PlayAttackAudio(int index, int ballCount) {
    // The ball count is tested first, so index 3 with two balls raises multi_attack and not the
    // jab voice.
    if (ballCount >= 2) {
        Raise(playerAudioEvent, multi_attack);
    } else if (index == kJabIndex && tr_voice_attack.size() >= 2) {
        Raise(playerAudioEvent, tr_voice_attack[1]);
    }
}

void PlayerAudio::PlayPerfectDodgeAudio() {
    Raise(playerAudioEvent, tr_perfect_dodge);
}

void PlayerAudio::PlayParryAudio() {
    Raise(playerAudioEvent, tr_parry);
}

void PlayerAudio::PlayAppelAudio() {
    Raise(playerAudioEvent, tr_appel);
}

void PlayerAudio::PlayDrinkAudio() {
    Raise(playerAudioEvent, tr_drink);
}

void PlayerAudio::PlayKnockOutAudio() {
    Raise(playerAudioEvent, tr_fashu_tttb_success);
}

void PlayerAudio::PlayJumpUpAudio() {
    Raise(playerAudioEvent, tr_jumpup);
}

void PlayerAudio::PlayJumpDownAudio() {
    Raise(playerAudioEvent, tr_jumpdown);
}

void PlayerAudio::PlayHurtAudio() {
    // Two separate channels are used, so that the voice and the impact do not replace each other
    // on one line.
    Raise(playerVoiceAudioEvent, tr_voice_hurt);
    Raise(playerAudioEvent, tr_voice_behit1);
}

void PlayerAudio::PlayDieAudio() {
    Raise(playerVoiceAudioEvent, tr_die);
    Raise(playerAudioEvent, tr_voice_behit1);
}
