#pragma once
// The mixer over every line, with its exposed parameters set and read by name, in decibels:
//
//   mixer.SetFloat("MasterVolume", -20.0f);   // every line at a tenth of its amplitude
//   float db; mixer.GetFloat("MasterVolume", db);
//
// "MasterVolume" scales the summed output of all lines (10^(dB/20)); -80 dB is silence and levels
// are kept within -80..+20 dB. Reading the gain is safe from the audio thread.

#include <atomic>
#include <string_view>

namespace platform {

class AudioMixer {
  public:
    static constexpr std::string_view kMasterVolume = "MasterVolume";

    // False (and nothing changes) for a name that is not exposed, or a value that is not a number.
    bool SetFloat(std::string_view name, float value);
    // False (and `value` untouched) for a name that is not exposed.
    bool GetFloat(std::string_view name, float& value) const;

    // The linear gain that "MasterVolume" stands for.
    float masterGain() const { return masterGain_.load(std::memory_order_relaxed); }

  private:
    float masterDecibels_ = 0.0f;
    std::atomic<float> masterGain_{1.0f};
};

}  // namespace platform
