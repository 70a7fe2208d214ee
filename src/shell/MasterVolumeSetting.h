#pragma once
// The master volume as the settings panels keep it: the slider value (0..1 maps to −80..+20 dB)
// stored under "MasterVolume", 0.8 (0 dB) until the player changes it. Both UI managers, the
// menu's and the battle's, share these two steps; the audio side hears of the level only through
// the volume-sync channel, in decibels.

#include <string_view>

namespace platform {
class Slider;
}

class FloatEventSO;

inline constexpr std::string_view kMasterVolumeKey = "MasterVolume";
inline constexpr float kDefaultMasterVolume = 0.8f;

// The start-up step: the slider shows the stored value (or stores the default), then the sync
// channel, when there is one, is raised with that value in decibels.
void InitializeMasterVolume(platform::Slider& slider, FloatEventSO* syncVolumeEvent);

// The sync step: the level in use (decibels) goes to the slider and into the store, saved at once.
void SyncMasterVolume(platform::Slider& slider, float decibels);
