#pragma once
// The mixer over every line, with its exposed parameters set and read by name, in decibels:
//
//   mixer.SetFloat("MasterVolume", -20.0f);   // every line at a tenth of its amplitude
//   mixer.SetFloat("MusicVolume", -6.0f);     // the lines routed to the music group at half
//   float db; mixer.GetFloat("MasterVolume", db);
//
// "MasterVolume" scales the summed output of all lines (10^(dB/20)). A line may also be routed to
// one group (AudioSource::outputGroup): "MusicVolume" scales the music group's lines and
// "EffectsVolume" the effect group's, before the master level. -80 dB is silence and levels are
// kept within -80..+20 dB. Reading the gains is safe from the audio thread.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// The group a line sounds through; Master means no group of its own (the master level only).
enum class MixerGroup : std::uint8_t { Master, Music, Effects };
inline constexpr std::size_t kMixerGroupCount = 3;
// A linear gain per group, in MixerGroup order; the Master group's is always 1.
using GroupGains = std::array<float, kMixerGroupCount>;
inline constexpr GroupGains kUnityGroupGains{1.0f, 1.0f, 1.0f};

class AudioMixer {
  public:
    static constexpr std::string_view kMasterVolume = "MasterVolume";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kEffectsVolume = "EffectsVolume";

    // False (and nothing changes) for a name that is not exposed, or a value that is not a number.
    bool SetFloat(std::string_view name, float value);
    // False (and `value` untouched) for a name that is not exposed.
    bool GetFloat(std::string_view name, float& value) const;

    // The linear gain that "MasterVolume" stands for.
    float masterGain() const { return gains_[0].load(std::memory_order_relaxed); }
    // The linear gain of a group's level (1 for Master: its lines have no level of their own).
    float groupGain(MixerGroup group) const {
        if (group == MixerGroup::Master) return 1.0f;
        return gains_[static_cast<std::size_t>(group)].load(std::memory_order_relaxed);
    }
    // A gain over the whole output that no exposed level shows: the game turns itself down while
    // its window is in the background, and the volume sliders keep reading what the player set.
    // 0..1; 1 is no change.
    void SetBackgroundGain(float gain);
    float backgroundGain() const { return background_.load(std::memory_order_relaxed); }
    // What the output is finally scaled by: the master level times the background gain.
    float outputGain() const { return masterGain() * backgroundGain(); }

    GroupGains groupGains() const {
        return {1.0f, groupGain(MixerGroup::Music), groupGain(MixerGroup::Effects)};
    }

  private:
    // Slot 0 is "MasterVolume", slot 1 "MusicVolume", slot 2 "EffectsVolume".
    static int Slot(std::string_view name);

    std::array<float, kMixerGroupCount> decibels_{0.0f, 0.0f, 0.0f};
    std::array<std::atomic<float>, kMixerGroupCount> gains_{1.0f, 1.0f, 1.0f};
    std::atomic<float> background_{1.0f};
};

}  // namespace platform
