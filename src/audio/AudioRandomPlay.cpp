/*
 * Draws a random index and raises the address of that clip; plain picks leave the recent-index
 * queue alone.
 */
#include "audio/AudioRandomPlay.h"

#include "audio/NonRepeatPick.h"
#include "platform/core/Random.h"
#include "shell/EventChannels.h"

void AudioRandomPlay::OnEnable() {
    if (playOnEnable) PlayAudioClip();
}

void AudioRandomPlay::PlayAudioClip() {
    if (audioClip.empty()) return;
    // The upper bound is excluded: three clips give 0 to 2.
    const int i = platform::Random::Range(0, static_cast<int>(audioClip.size()));
    if (audioEvent != nullptr) audioEvent->RaisedEvent(&audioClip[static_cast<std::size_t>(i)]);
}

void AudioRandomPlay::PlayAudioNonRepeat(std::span<platform::AudioClip> array) {
    // The queue holds indices, not clips, so a recent 2 from one array also bars index 2 of
    // another.
    const int i = NonRepeatPick(static_cast<int>(array.size()), _playedIndices, maxNonRepeat);
    if (i < 0) return;
    if (audioEvent != nullptr) audioEvent->RaisedEvent(&array[static_cast<std::size_t>(i)]);
}
