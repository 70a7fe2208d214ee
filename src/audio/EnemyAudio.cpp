#include "audio/EnemyAudio.h"

#include "audio/NonRepeatPick.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "player/Data.h"
#include "shell/EventChannels.h"

void EnemyAudio::OnCreate() {
    if (instance_.Get() != nullptr && instance_.Get() != this) {
        world().DestroyComponent(*this);
        return;
    }
    instance_ = this;
    BecomeInstance();
    if (!data) data = GetComponent<Data>();
}

void EnemyAudio::OnDestroy() {
    ResignInstance();
}

void EnemyAudio::Raise(AudioEvent* channel, platform::AudioClip& clip) {
    if (channel != nullptr) channel->RaisedEvent(&clip);
}

void EnemyAudio::PickNonRepeat(std::vector<platform::AudioClip>& array, AudioEvent* channel) {
    const int i = NonRepeatPick(static_cast<int>(array.size()), _playedIndices, maxNonRepeat);
    if (i >= 0) Raise(channel, array[static_cast<std::size_t>(i)]);
}

void EnemyAudio::PlayDodgeAudio() {
    Raise(enemyAudioEvent, dodge);
}

void EnemyAudio::PlayHurtAudio() {
    PlayAudioNonRepeat(behit);
}

void EnemyAudio::PlayHurtVoiceAudio() {
    PlayAudioNonRepeat(behit_voice);
}

void EnemyAudio::PlayAudioNonRepeat(std::vector<platform::AudioClip>& array) {
    PickNonRepeat(array, enemyAudioEvent);
}

void EnemyAudio::PlayBeHitVoice() {
    PickNonRepeat(behit_voice, enemyVoiceAudioEvent);
}

void EnemyAudio::PlayKnockOutAudio() {
    Raise(enemyAudioEvent, fashu_tttb_success);
}

void EnemyAudio::PlayOnFrozenAudio() {
    Raise(enemyAudioEvent, fashu_dss_hit);
    // A fresh freeze counts from zero: the count of an earlier one would cue too early.
    StopRoutine(frozenRoutine_);
    frozenRoutine_ = StartRoutine(FrozenContinue());
}

void EnemyAudio::PlayBreakFrozenAudio() {
    StopRoutine(frozenRoutine_);
    BreakFrozenCue();
}

void EnemyAudio::BreakFrozenCue() {
    platform::Log::Info("破定音效");
    Raise(enemyAudioEvent, fashu_dss_break);
}

platform::Routine EnemyAudio::FrozenContinue() {
    // Ticks are counted in single precision: ten sums of 0.1 make 1.0000001, and fifty 4.9999976,
    // so the continue cue comes on the 20th tick and the routine gives up after the 51st.
    float c = 0.0f;
    for (;;) {
        co_await platform::WaitRealSeconds(kFrozenTick);
        c += kFrozenTick;
        if (!data || !data->isFrozen) {
            frozenRoutine_ = {};
            BreakFrozenCue();
            co_return;
        }
        if (!(c < kFrozenContinueAt)) break;
    }
    Raise(enemyAudioEvent, fashu_dss_continue);
    while (c < kFrozenGiveUpAt) {
        co_await platform::WaitRealSeconds(kFrozenTick);
        c += kFrozenTick;
        if (!data || !data->isFrozen) {
            frozenRoutine_ = {};
            BreakFrozenCue();
            co_return;
        }
    }
    frozenRoutine_ = {};
}

void EnemyAudio::PlayDieAudio() {
    // A number from 1 to the length of behit, both ends included, names the impact (1 = first).
    if (!behit.empty()) {
        const int n = platform::Random::Range(1, static_cast<int>(behit.size()) + 1);
        Raise(enemyAudioEvent, behit[static_cast<std::size_t>(n - 1)]);
    }
    Raise(enemyVoiceAudioEvent, dead);
}

void EnemyAudio::PlayLineWhenPlayerDie() {
    if (player_die.empty()) return;
    const int i = platform::Random::Range(0, static_cast<int>(player_die.size()));
    Raise(enemyVoiceAudioEvent, player_die[static_cast<std::size_t>(i)]);
}
