#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Decibels.h"

namespace platform {

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (name != kMasterVolume || std::isnan(value)) return false;
    masterDecibels_ = std::clamp(value, kSilentDecibels, kMaxDecibels);
    masterGain_.store(DecibelsToGain(masterDecibels_), std::memory_order_relaxed);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    if (name != kMasterVolume) return false;
    value = masterDecibels_;
    return true;
}

}  // namespace platform
