#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

float Sanitize(float s) {
    return std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
}

}  // namespace

AudioClip AudioClip::FromMono(std::string name, std::span<const float> samples) {
    return FromInterleaved(std::move(name), samples, 1);
}

AudioClip AudioClip::FromStereo(std::string name, std::span<const float> left, std::span<const float> right) {
    // The shorter side is padded with silence.
    const std::size_t frames = std::max(left.size(), right.size());
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = 2;
    data->samples.resize(frames * 2, 0.0f);
    for (std::size_t i = 0; i < left.size(); ++i)
        data->samples[2 * i] = Sanitize(left[i]);
    for (std::size_t i = 0; i < right.size(); ++i)
        data->samples[2 * i + 1] = Sanitize(right[i]);
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromInterleaved(std::string name, std::span<const float> samples, int channels) {
    if (channels != 1 && channels != 2) {
        Log::Warning("Audio clip '{}' has {} channels; only mono and stereo clips play", name, channels);
        return {};
    }
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = channels;
    const std::size_t count = samples.size() - samples.size() % static_cast<std::size_t>(channels);
    data->samples.resize(count);
    std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
                   data->samples.begin(), Sanitize);
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples, int channels) {
    std::vector<float> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return FromInterleaved(std::move(name), converted, channels);
}

const std::string& AudioClip::name() const {
    static const std::string kNoName;
    return data_ ? data_->name : kNoName;
}

std::span<const float> AudioClip::data() const {
    return data_ ? std::span<const float>(data_->samples) : std::span<const float>();
}

std::vector<std::uint8_t> AudioClip::ToWavBytes() const {
    return EncodeWav(*this);
}

bool AudioClip::WriteWav(const std::string& path) const {
    return WriteWavFile(*this, path);
}

}  // namespace platform
