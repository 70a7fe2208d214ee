#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Decibels.h"

namespace platform {

// The slots double as the group numbers: MixerGroup::Music is 1, Effects 2, and the Master group's
// slot 0 holds the master level instead.
int AudioMixer::Slot(std::string_view name) {
    if (name == kMasterVolume) return 0;
    if (name == kMusicVolume) return static_cast<int>(MixerGroup::Music);
    if (name == kEffectsVolume) return static_cast<int>(MixerGroup::Effects);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const int slot = Slot(name);
    if (slot < 0 || std::isnan(value)) return false;
    const auto i = static_cast<std::size_t>(slot);
    decibels_[i] = std::clamp(value, kSilentDecibels, kMaxDecibels);
    gains_[i].store(DecibelsToGain(decibels_[i]), std::memory_order_relaxed);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int slot = Slot(name);
    if (slot < 0) return false;
    value = decibels_[static_cast<std::size_t>(slot)];
    return true;
}

}  // namespace platform

namespace platform {

void AudioMixer::SetBackgroundGain(float gain) {
    // A value that is not a number leaves the output as it was.
    if (!(gain >= 0.0f)) return;
    background_.store(std::min(gain, 1.0f), std::memory_order_relaxed);
}

}  // namespace platform
