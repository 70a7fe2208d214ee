#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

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
    if (settings.openInBackground) {
        openDrivers_ = settings.drivers;
        openBufferFrames_ = settings.bufferFrames;
        opener_ = SDL_CreateThread(&AudioSystem::OpenOnItsThread, "audio-open", this);
        if (opener_ != nullptr) return;
        // No thread to be had: open it here, as without the wish.
    }
    std::vector<AudioDeviceNote> notes;
    TakeOverDevice(AudioDevice::Open(settings.drivers, settings.bufferFrames,
                                     &AudioSystem::RenderOnAudioThread, this, &notes),
                   notes);
}

int AudioSystem::OpenOnItsThread(void* self) {
    // The opener touches only what it makes; the main thread reads that after openerDone_.
    auto* audio = static_cast<AudioSystem*>(self);
    audio->opened_ = AudioDevice::Open(audio->openDrivers_, audio->openBufferFrames_,
                                       &AudioSystem::RenderOnAudioThread, audio, &audio->openNotes_);
    audio->openerDone_.store(true, std::memory_order_release);
    return 0;
}

AudioSystem::~AudioSystem() {
    if (opener_ != nullptr) SDL_WaitThread(opener_, nullptr);
    opened_.reset();
    device_.reset();  // the audio thread stops before the voices go
}

void AudioSystem::FinishOpening() {
    if (opener_ == nullptr) return;
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    TakeOverDevice(std::move(opened_), openNotes_);
    openNotes_.clear();
}

void AudioSystem::TakeOverDevice(std::unique_ptr<AudioDevice> device,
                                 const std::vector<AudioDeviceNote>& notes) {
    for (const AudioDeviceNote& note : notes) {
        if (note.warning) {
            Log::Warning("{}", note.text);
        } else {
            Log::Info("{}", note.text);
        }
    }
    if (!device) {
        Log::Warning("Audio: no sound device could be opened; the game runs silent");
        return;
    }
    {
        // From here the audio thread moves the voices; the frame clock stops doing so.
        std::lock_guard<std::mutex> lock(mutex_);
        device_ = std::move(device);
        live_ = true;
    }
    outputName_ = device_->driver();
    Log::Info("Audio: SDL2_mixer on the {} driver, {} Hz stereo, {}-frame buffer", outputName_,
              AudioClip::kFrequency, device_->bufferFrames());
}

void AudioSystem::RenderOnAudioThread(void* self, float* stereo, std::size_t frames) {
    auto* audio = static_cast<AudioSystem*>(self);
    std::lock_guard<std::mutex> lock(audio->mutex_);
    if (!audio->live_) {
        std::fill(stereo, stereo + 2 * frames, 0.0f);
        return;
    }
    audio->voices_.Render(stereo, frames, audio->mixer_.outputGain(), audio->mixer_.groupGains());
}

void AudioSystem::OnEndOfFrame() {
    if (opener_ != nullptr && openerDone_.load(std::memory_order_acquire)) FinishOpening();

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
