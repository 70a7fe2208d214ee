/*
 * Keeps the music and effects levels in the settings store and passes them to the mixer. The store
 * holds the raw slider value; conversion to decibels happens only on the way to the mixer, so a
 * slider can be set straight from the store.
 */
#include "audio/LineVolumes.h"

#include <cmath>

#include "shell/VolumeMapping.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/SettingsStore.h"

std::string_view LineVolumeKey(VolumeLine line) {
    return line == VolumeLine::Music ? kMusicVolumeKey : kEffectsVolumeKey;
}

std::string_view LineVolumeParameter(VolumeLine line) {
    return line == VolumeLine::Music ? platform::AudioMixer::kMusicVolume
                                     : platform::AudioMixer::kEffectsVolume;
}

float StoredLineVolume(VolumeLine line) {
    const auto& store = platform::SettingsStore::Instance();
    const float v = store.GetFloat(LineVolumeKey(line), kDefaultLineVolume);
    // Stored NaN or infinity becomes the default; finite values pass through unclamped.
    return std::isfinite(v) ? v : kDefaultLineVolume;
}

void ApplyLineVolume(platform::AudioMixer& mixer, VolumeLine line, float sliderValue) {
    mixer.SetFloat(LineVolumeParameter(line), SliderToDecibels(sliderValue));
}

void SetLineVolume(platform::AudioMixer& mixer, VolumeLine line, float sliderValue) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(LineVolumeKey(line), sliderValue);
    // Saved on every call, so a dragged slider saves at each change it reports.
    store.Save();
    ApplyLineVolume(mixer, line, sliderValue);
}

void ApplyStoredLineVolumes(platform::AudioMixer& mixer) {
    // Only reads the store: a line with no stored value gets the default without it being written
    // back.
    for (VolumeLine line : {VolumeLine::Music, VolumeLine::Effects})
        ApplyLineVolume(mixer, line, StoredLineVolume(line));
}
