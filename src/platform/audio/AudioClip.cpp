/*
 * Builds clips from float or 16-bit samples and makes the samples of deferred clips exactly when
 * needed. The eager builders fill the samples before the handle exists, leaving the state at
 * ready. Later stores a recipe and sets the state to pending instead; the first thread to claim it
 * goes through making to ready, while other readers wait. The encoders and ToFloats reach samples
 * through the same handle, so they need not know how a clip was made.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"

namespace platform {

bool AudioClipData::TryMakeSamples() const {
    std::uint8_t expected = kPending;
    // Of several threads arriving together, one wins the exchange from pending to making; the rest
    // see another state and return false.
    if (!state.compare_exchange_strong(expected, kMaking, std::memory_order_acq_rel)) return false;
    // Only the thread that moved the state to kMaking touches the recipe and the samples now.
    std::vector<std::int16_t> made = recipe ? recipe() : std::vector<std::int16_t>();
    // Keeps the promised length: 100 stereo frames always end up as 200 values, cut or padded with
    // zeros. A missing recipe gives silence.
    made.resize(frames * static_cast<std::size_t>(channels), 0);
    samples = std::move(made);
    // Frees whatever the recipe captured. This must come before the release store, after which
    // other threads may read the data.
    recipe = nullptr;
    state.store(kReady, std::memory_order_release);
    state.notify_all();
    return true;
}

void AudioClipData::MakeSamples() const {
    if (TryMakeSamples()) return;
    // The state is loaded again after each wake, and the loop ends only on ready, so seeing the
    // making state just means waiting again.
    for (std::uint8_t now = state.load(std::memory_order_acquire); now != kReady;
         now = state.load(std::memory_order_acquire))
        state.wait(now, std::memory_order_acquire);
}

namespace {

float Sanitize(float s) {
    // NaN is handled first because clamp would let it through, and rounding it to an integer has
    // no defined result.
    return std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
}

std::shared_ptr<AudioClipData> NewData(std::string name, int channels, std::size_t frames) {
    auto data = std::make_shared<AudioClipData>();
    data->name = std::move(name);
    data->channels = channels;
    data->frames = frames;
    return data;
}

}  // namespace

std::int16_t AudioClip::Quantize(float sample) {
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 gives
    // 16384 after rounding 16383.5 away from zero.
    return static_cast<std::int16_t>(std::lround(Sanitize(sample) * 32767.0f));
}

std::vector<std::int16_t> AudioClip::Quantize(std::span<const float> samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) { return Quantize(s); });
    return out;
}

std::vector<std::int16_t> AudioClip::Interleave(std::span<const float> left, std::span<const float> right) {
    const std::size_t frames = std::max(left.size(), right.size());
    // Zero filling supplies the padding: 3 left and 2 right samples give 6 values, the last of
    // them 0.
    std::vector<std::int16_t> out(frames * 2, 0);
    for (std::size_t i = 0; i < left.size(); ++i)
        out[2 * i] = Quantize(left[i]);
    for (std::size_t i = 0; i < right.size(); ++i)
        out[2 * i + 1] = Quantize(right[i]);
    return out;
}

AudioClip AudioClip::FromMono(std::string name, std::span<const float> samples) {
    return FromInterleaved(std::move(name), samples, 1);
}

AudioClip AudioClip::FromStereo(std::string name, std::span<const float> left, std::span<const float> right) {
    auto data = NewData(std::move(name), 2, std::max(left.size(), right.size()));
    data->samples = Interleave(left, right);
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromInterleaved(std::string name, std::span<const float> samples, int channels) {
    if (channels != 1 && channels != 2) {
        Log::Warning("Audio clip '{}' has {} channels; only mono and stereo clips play", name, channels);
        return {};
    }
    const auto perFrame = static_cast<std::size_t>(channels);
    // The division drops a partial frame: 5 stereo samples give 2 frames, and only the first 4
    // values are kept.
    auto data = NewData(std::move(name), channels, samples.size() / perFrame);
    data->samples = Quantize(samples.first(data->frames * perFrame));
    return AudioClip(std::move(data));
}

AudioClip AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples, int channels) {
    if (channels != 1 && channels != 2) {
        Log::Warning("Audio clip '{}' has {} channels; only mono and stereo clips play", name, channels);
        return {};
    }
    const auto perFrame = static_cast<std::size_t>(channels);
    auto data = NewData(std::move(name), channels, samples.size() / perFrame);
    const std::span<const std::int16_t> whole = samples.first(data->frames * perFrame);
    data->samples.assign(whole.begin(), whole.end());
    return AudioClip(std::move(data));
}

AudioClip AudioClip::Later(std::string name, int channels, std::size_t frames, AudioClipData::Recipe recipe) {
    if (channels != 1 && channels != 2) {
        Log::Warning("Audio clip '{}' has {} channels; only mono and stereo clips play", name, channels);
        return {};
    }
    auto data = NewData(std::move(name), channels, frames);
    data->recipe = std::move(recipe);
    // Relaxed order is enough because no other thread can hold this data yet.
    data->state.store(AudioClipData::kPending, std::memory_order_relaxed);
    return AudioClip(std::move(data));
}

const std::string& AudioClip::name() const {
    // A static string, so the returned reference stays valid for an empty clip too.
    static const std::string kNoName;
    return data_ ? data_->name : kNoName;
}

std::span<const std::int16_t> AudioClip::data() const {
    if (!data_) return {};
    data_->MakeSamples();
    // The span points into the shared data, so some handle to the clip must outlive it.
    return data_->samples;
}

std::vector<float> AudioClip::ToFloats() const {
    const std::span<const std::int16_t> pcm = data();
    std::vector<float> out(pcm.size());
    std::transform(pcm.begin(), pcm.end(), out.begin(), ToFloat);
    return out;
}

std::vector<std::uint8_t> AudioClip::ToWavBytes() const {
    return EncodeWav(*this);
}

bool AudioClip::WriteWav(const std::string& path) const {
    return WriteWavFile(*this, path);
}

}  // namespace platform
