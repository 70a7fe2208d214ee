#pragma once
// Raises one clip on a sound channel: from scene wiring (PlayAudioClip), or once each time it is
// enabled when `playOnEnable` is set.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioEvent;

class AudioDefinition : public platform::Component {
  public:
    AudioEvent* audioEvent = nullptr;
    platform::AudioClip audioClip;
    bool playOnEnable = false;

    void PlayAudioClip();

  protected:
    void OnEnable() override;
};
