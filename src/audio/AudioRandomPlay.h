#pragma once
// Raises a random clip of a list on a sound channel: any clip (PlayAudioClip, repeats allowed), or
// one of a given array that was not among the last `maxNonRepeat` picks (PlayAudioNonRepeat).
// With `playOnEnable` set, PlayAudioClip runs once each time the component is enabled.

#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioEvent;

class AudioRandomPlay : public platform::Component {
  public:
    AudioEvent* audioEvent = nullptr;
    std::vector<platform::AudioClip> audioClip;
    bool playOnEnable = false;
    int maxNonRepeat = 1;
    // Recently played indices, oldest first.
    std::vector<int> _playedIndices;

    // A uniformly random clip of `audioClip`; nothing when the list is empty.
    void PlayAudioClip();
    // A random clip of `array` not among the recent picks (any, when all are recent).
    void PlayAudioNonRepeat(std::span<platform::AudioClip> array);

  protected:
    void OnEnable() override;
};
