/*
 * Connects three event channels to the mixer and the UI sound source while the component is
 * enabled. A raised clip is put on the source and played, and a slider value is converted to
 * decibels and written to the master level. The settings event reads that level back and raises it
 * on syncVolumeEvent.
 */
#include "audio/MasterAudioManager.h"

#include "audio/WorldMixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "shell/EventChannels.h"
#include "shell/VolumeMapping.h"

void MasterAudioManager::OnCreate() {
    // A mixer set beforehand wins; the result can still be null, so the handlers check it again.
    if (mixer == nullptr) mixer = WorldMixer(*this);
}

void MasterAudioManager::OnEnable() {
    if (UIFXEvent) UIFXEvent->onEventRaised.AddListener(this, &MasterAudioManager::OnUIFXEvent);
    if (volumeEvent) volumeEvent->OnEventRaised.AddListener(this, &MasterAudioManager::OnVolumeEvent);
    if (settingEvent) settingEvent->OnEventRaised.AddListener(this, &MasterAudioManager::OnSettingEvent);
}

void MasterAudioManager::OnDisable() {
    if (UIFXEvent) UIFXEvent->onEventRaised.RemoveListener(this, &MasterAudioManager::OnUIFXEvent);
    if (volumeEvent) volumeEvent->OnEventRaised.RemoveListener(this, &MasterAudioManager::OnVolumeEvent);
    if (settingEvent) settingEvent->OnEventRaised.RemoveListener(this, &MasterAudioManager::OnSettingEvent);
}

void MasterAudioManager::OnUIFXEvent(platform::AudioClip* clip) {
    platform::AudioSource* line = UIFXSource.Get();
    if (line == nullptr) return;
    // A null clip is replaced by an empty one, so the previous sound does not stay on the source.
    line->clip = clip != nullptr ? *clip : platform::AudioClip();
    line->Play();
}

void MasterAudioManager::OnVolumeEvent(float amount) {
    if (mixer != nullptr) mixer->SetFloat(platform::AudioMixer::kMasterVolume, SliderToDecibels(amount));
}

void MasterAudioManager::OnSettingEvent() {
    float decibels = 0.0f;
    // Stops when the read fails, so the 0.0f placeholder is not sent out as a real level.
    if (mixer == nullptr || !mixer->GetFloat(platform::AudioMixer::kMasterVolume, decibels)) return;
    if (syncVolumeEvent != nullptr) syncVolumeEvent->RaisedEvent(decibels);
}
