#pragma once
// A sound clip: 16-bit PCM samples at 44100 Hz, mono or stereo, with a name.
//
// A clip is a light handle to samples that never change once made: copying it shares them. A line
// that is playing a clip keeps its samples alive, so a clip may be dropped from every cache while
// it still sounds. An empty (default) clip plays nothing.
//
// A clip may also be made later: its name, channels and length are known at once and its samples
// come from a recipe, run on a worker thread ahead of time (AudioClipWorkers) or, the first time
// someone reads them, on the reader's thread:
//
//   AudioClip theme = AudioClip::Later("theme", 2, frames, [] { return MakeThemeSamples(); });
//   theme.length();   // known now, the same before and after the samples exist
//   theme.ready();    // false until the recipe has run; never waits
//   theme.data();     // the samples: runs the recipe here, or waits for the worker running it
//
// The samples are published with a release store and read after an acquire load of the ready
// state, so a clip handed between threads is seen whole.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct AudioClipData {
    enum State : std::uint8_t { kPending, kMaking, kReady };
    using Recipe = std::function<std::vector<std::int16_t>()>;

    std::string name;
    int channels = 1;
    // Frames per channel, known before the samples are made.
    std::size_t frames = 0;
    // Interleaved samples, channels × frames of them. Written once, by whoever makes the clip,
    // before `state` becomes kReady; read only after seeing kReady.
    mutable std::vector<std::int16_t> samples;
    // Makes the samples of a clip made later; run once, then dropped.
    mutable Recipe recipe;
    mutable std::atomic<std::uint8_t> state{kReady};

    bool ready() const { return state.load(std::memory_order_acquire) == kReady; }
    // Makes the samples on this thread unless another thread already is; then waits for them.
    void MakeSamples() const;
    // Makes the samples if nobody has started them; false (at once) if they are made or being made.
    bool TryMakeSamples() const;
};

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    AudioClip() = default;

    // Samples beyond [-1, 1] are clipped and NaNs silenced, then kept as 16-bit. A channel count
    // other than 1 or 2 gives an empty clip and a warning; a trailing partial stereo frame is
    // dropped.
    static AudioClip FromMono(std::string name, std::span<const float> samples);
    static AudioClip FromStereo(std::string name, std::span<const float> left, std::span<const float> right);
    static AudioClip FromInterleaved(std::string name, std::span<const float> samples, int channels);
    static AudioClip FromInt16(std::string name, std::span<const std::int16_t> samples, int channels);
    // A clip of `frames` frames whose samples `recipe` makes when first needed. What the recipe
    // gives is cut or padded with silence to the promised length, so the length never changes.
    static AudioClip Later(std::string name, int channels, std::size_t frames, AudioClipData::Recipe recipe);

    // One sample in [-1, 1] as 16-bit (the same rounding as a 16-bit WAV file).
    static std::int16_t Quantize(float sample);
    static std::vector<std::int16_t> Quantize(std::span<const float> samples);
    // Two sides as interleaved 16-bit frames; the shorter side is padded with silence.
    static std::vector<std::int16_t> Interleave(std::span<const float> left, std::span<const float> right);
    static float ToFloat(std::int16_t sample) { return static_cast<float>(sample) * (1.0f / 32768.0f); }

    const std::string& name() const;
    int channels() const { return data_ ? data_->channels : 1; }
    int frequency() const { return kFrequency; }
    // Sample frames per channel (known before the samples are made).
    std::size_t samples() const { return data_ ? data_->frames : 0; }
    // Length in seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(kFrequency); }
    bool empty() const { return samples() == 0; }
    explicit operator bool() const { return !empty(); }

    // The samples exist (never waits, never makes them).
    bool ready() const { return !data_ || data_->ready(); }
    // Interleaved samples; a clip made later is made now (or waited for). Not for the audio thread.
    std::span<const std::int16_t> data() const;
    // The samples as floats in [-1, 1], for checking and drawing a clip.
    std::vector<float> ToFloats() const;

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
