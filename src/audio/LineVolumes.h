#pragma once
// The music and effects levels as the settings keep them, beside the master volume: a slider value
// (normally 0..1, 0.8 = 0 dB until the player moves it) stored under a key of its own, and on the
// mixer the group level of that line in decibels, with the master volume's mapping
// (dB = v × 100 − 80):
//
//   ApplyStoredLineVolumes(mixer);               // at start-up: the stored levels (or 0 dB)
//   SetLineVolume(mixer, VolumeLine::Music, v);  // a slider move: stored, saved and heard at once

#include <string_view>

namespace platform {
class AudioMixer;
}

enum class VolumeLine { Music, Effects };

inline constexpr std::string_view kMusicVolumeKey = "QitianMusicVolume";
inline constexpr std::string_view kEffectsVolumeKey = "QitianEffectsVolume";
inline constexpr float kDefaultLineVolume = 0.8f;

std::string_view LineVolumeKey(VolumeLine line);
// The mixer's exposed parameter of the line: "MusicVolume" or "EffectsVolume".
std::string_view LineVolumeParameter(VolumeLine line);

// The stored slider value, or the default when the key is missing or not a number.
float StoredLineVolume(VolumeLine line);
// The line's level on the mixer for a slider value.
void ApplyLineVolume(platform::AudioMixer& mixer, VolumeLine line, float sliderValue);
// Stores the slider value (saved at once) and applies it.
void SetLineVolume(platform::AudioMixer& mixer, VolumeLine line, float sliderValue);
// Both lines at their stored levels.
void ApplyStoredLineVolumes(platform::AudioMixer& mixer);
