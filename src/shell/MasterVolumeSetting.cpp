/*
 * Keeps the slider, the store and the decibel channel in step. At start-up the value goes from the
 * store through the slider to the channel; a sync brings decibels back to the slider and the
 * store.
 */
#include "shell/MasterVolumeSetting.h"

#include "platform/core/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "shell/EventChannels.h"
#include "shell/VolumeMapping.h"

void InitializeMasterVolume(platform::Slider& slider, FloatEventSO* syncVolumeEvent) {
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    if (store.HasKey(kMasterVolumeKey)) {
        slider.SetValue(store.GetFloat(kMasterVolumeKey, kDefaultMasterVolume));
    } else {
        slider.SetValue(kDefaultMasterVolume);
        // Stores what the slider holds after SetValue(), so the store and the slider agree.
        store.SetFloat(kMasterVolumeKey, slider.value());
    }
    if (syncVolumeEvent != nullptr) syncVolumeEvent->RaisedEvent(SliderToDecibels(slider.value()));
}

void SyncMasterVolume(platform::Slider& slider, float decibels) {
    // The channel is not raised from here: MasterUIManager calls this inside that channel's
    // callback, and raising it again would come straight back.
    const float value = DecibelsToSlider(decibels);
    slider.SetValue(value);
    platform::SettingsStore& store = platform::SettingsStore::Instance();
    store.SetFloat(kMasterVolumeKey, value);
    store.Save();
}
