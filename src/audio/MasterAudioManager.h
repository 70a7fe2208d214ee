#pragma once
// The menu's audio manager: one UI-effects line, the master volume from the volume channel, and
// the settings panel's question "what is the volume now?" answered on the volume-sync channel.
//
// Lifecycle: listens to its UI-effects channel, the volume channel and the settings-opened
// channel while enabled.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace platform

class AudioEvent;
class FloatEventSO;
class VoidEvent;

class MasterAudioManager : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> UIFXSource;
    // The world's mixer when left unset.
    platform::AudioMixer* mixer = nullptr;
    FloatEventSO* syncVolumeEvent = nullptr;  // decibels
    VoidEvent* settingEvent = nullptr;        // the settings panel opened
    FloatEventSO* volumeEvent = nullptr;      // slider value
    AudioEvent* UIFXEvent = nullptr;

    void OnUIFXEvent(platform::AudioClip* clip);
    void OnVolumeEvent(float amount);
    void OnSettingEvent();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
