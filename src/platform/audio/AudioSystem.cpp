#include "platform/audio/AudioSystem.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

AudioSystem::AudioSystem(AudioSettings settings)
    : voices_(settings.voices), lastUnscaledTime_(Time::unscaledTime) {
    finished_.reserve(voices_.voiceCount());
    if (settings.output == AudioOutput::Silent) {
        Log::Info("Audio: silent output by request; playback positions follow the frame clock");
        return;
    }
    device_ =
        AudioDevice::Open(settings.drivers, settings.bufferFrames, &AudioSystem::RenderOnAudioThread, this);
    if (!device_) {
        Log::Warning("Audio: no sound device could be opened; the game runs silent");
        return;
    }
    outputName_ = device_->driver();
    Log::Info("Audio: SDL2_mixer on the {} driver, {} Hz stereo, {}-frame buffer", outputName_,
              AudioClip::kFrequency, device_->bufferFrames());
}

AudioSystem::~AudioSystem() {
    device_.reset();  // the audio thread stops before the voices go
}

void AudioSystem::RenderOnAudioThread(void* self, float* stereo, std::size_t frames) {
    auto* audio = static_cast<AudioSystem*>(self);
    std::lock_guard<std::mutex> lock(audio->mutex_);
    audio->voices_.Render(stereo, frames, audio->mixer_.masterGain(), audio->mixer_.groupGains());
}

void AudioSystem::OnEndOfFrame() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (silent()) {
            // Real time is a double sum of frame times; its differences carry no float rounding.
            double elapsed = Time::unscaledTime - lastUnscaledTime_;
            if (elapsed < 0.0) elapsed = Time::unscaledDeltaTime;  // the clock was reset
            lastUnscaledTime_ = Time::unscaledTime;
            silentFrames_ += elapsed * AudioClip::kFrequency;
            const double whole = std::floor(silentFrames_);
            silentFrames_ -= whole;
            voices_.Advance(static_cast<std::int64_t>(whole));
        }
        voices_.TakeFinished(finished_);
    }
    finished_.clear();  // samples of ended voices are freed here, outside the lock
}

void AudioSystem::NoteDroppedSound(const std::string& clipName) {
    if (warnedDropped_) return;
    warnedDropped_ = true;
    Log::Warning("Audio: all {} voices are busy; '{}' was not played (further drops are not reported)",
                 voices_.voiceCount(), clipName);
}

}  // namespace platform
