#pragma once
// The result screens' sounds: the victory jingle, raised by the victory presentation's wiring.
// `comfirm` is kept for the scene's buttons; nothing here plays it.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioEvent;

class UIAudio : public platform::Component {
  public:
    AudioEvent* audioEvent = nullptr;
    platform::AudioClip battle_win;
    platform::AudioClip comfirm;

    void PlayBattlewinAudio();
};
