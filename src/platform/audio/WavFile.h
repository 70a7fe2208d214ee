#pragma once
// WAV files: 16-bit PCM out (to listen to the game's synthesized sounds), 16-bit PCM and 32-bit
// float in (to check them, and to bring in a recorded sound should one ever be wanted).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

// The clip in a WAV file at 44100 Hz, mono or stereo; std::nullopt for anything else, with the
// reason in `error` if given.
std::optional<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                   std::string* error = nullptr);

// Writes the clip's WAV bytes; false with a warning naming the path if the file cannot be written.
bool WriteWavFile(const AudioClip& clip, const std::string& path);

}  // namespace platform
