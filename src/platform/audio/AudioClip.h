#pragma once
// A sound clip: PCM samples at 44100 Hz, mono or stereo, with a name.
//
// A clip is a light handle to samples that never change once made: copying it shares them. A line
// that is playing a clip keeps its samples alive, so a clip may be dropped from every cache while
// it still sounds. An empty (default) clip plays nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct AudioClipData {
    std::string name;
    int channels = 1;
    // Interleaved frames, each sample in [-1, 1].
    std::vector<float> samples;
};

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    AudioClip() = default;

    // Samples beyond [-1, 1] are clipped and NaNs silenced. A channel count other than 1 or 2 gives
    // an empty clip and a warning; a trailing partial stereo frame is dropped.
    static AudioClip FromMono(std::string name, std::span<const float> samples);
    static AudioClip FromStereo(std::string name, std::span<const float> left, std::span<const float> right);
    static AudioClip FromInterleaved(std::string name, std::span<const float> samples, int channels);
    static AudioClip FromInt16(std::string name, std::span<const std::int16_t> samples, int channels);

    const std::string& name() const;
    int channels() const { return data_ ? data_->channels : 1; }
    int frequency() const { return kFrequency; }
    // Sample frames per channel.
    std::size_t samples() const {
        return data_ ? data_->samples.size() / static_cast<std::size_t>(data_->channels) : 0;
    }
    // Length in seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(kFrequency); }
    // Interleaved samples.
    std::span<const float> data() const;
    bool empty() const { return samples() == 0; }
    explicit operator bool() const { return !empty(); }

    // The same samples (not merely equal ones).
    bool operator==(const AudioClip& other) const { return data_ == other.data_; }

    // A 16-bit PCM WAV file of the clip.
    std::vector<std::uint8_t> ToWavBytes() const;
    // Writes ToWavBytes() to `path`; false (with a warning naming the path) if it cannot.
    bool WriteWav(const std::string& path) const;

    const std::shared_ptr<const AudioClipData>& shared() const { return data_; }

  private:
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}
    std::shared_ptr<const AudioClipData> data_;
};

}  // namespace platform
