/*
 * Turns a component's clip, volume and loop fields into calls on the voice pool of the world's
 * AudioSystem, which is looked up on first use and then cached. The first accepted play takes a
 * line id, which owns the clip's voice and the one-shots alike, so stopping and pausing reach them
 * together, while seeking and looping use the clip's own handle. Until that id exists the other
 * calls return early. Pool access goes through WithVoices, under the mutex the audio thread mixes
 * under.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace platform {

namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float LineVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioSystem* AudioSource::Audio() const {
    if (!audio_) {
        audio_ = world().GetSystem<AudioSystem>();
        // Only the warning is limited to once; a failed lookup is repeated on the next call, so a
        // system added later can still be found.
        if (!audio_ && !warnedNoSystem_) {
            warnedNoSystem_ = true;
            Log::Warning("AudioSource on '{}': this world has no AudioSystem, so the line stays silent",
                         object().name);
        }
    }
    return audio_;
}

AudioSystem* AudioSource::AudioForPlay(const char* what) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}' is disabled or inactive; {} ignored", object().name, what);
        return nullptr;
    }
    AudioSystem* audio = Audio();
    // NewLine counts up from 1, which leaves 0 to mean a line that has not played yet.
    if (audio && line_ == 0) line_ = audio->NewLine();
    return audio;
}

void AudioSource::Play() {
    AudioSystem* audio = AudioForPlay("Play");
    if (!audio) return;
    sentVolume_ = LineVolume(volume);
    sentLoop_ = loop;
    const bool started = audio->WithVoices([&](VoiceMixer& voices) {
        voices.SetOwnerPaused(line_, false);
        if (!clip) {
            // Falling silent counts as success, so no dropped sound is noted.
            voices.Stop(voice_);
            return true;
        }
        voice_ = voices.Start(
            clip, {.volume = sentVolume_, .loop = loop, .owner = line_, .group = outputGroup}, voice_);
        return voice_.valid();
    });
    // Logged after the lock is released, so the audio thread does not wait on it.
    if (!started) audio->NoteDroppedSound(clip.name());
}

void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
    if (!other) {
        Log::Warning("AudioSource on '{}': PlayOneShot was given no clip", object().name);
        return;
    }
    AudioSystem* audio = AudioForPlay("PlayOneShot");
    if (!audio) return;
    sentVolume_ = LineVolume(volume);
    // Only the lower end is cut: -1 becomes 0, while 1.5 passes through.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    const VoiceHandle shot = audio->WithVoices([&](VoiceMixer& voices) {
        return voices.Start(
            other,
            {.scale = scale, .volume = sentVolume_, .oneShot = true, .owner = line_, .group = outputGroup});
    });
    if (!shot.valid()) audio->NoteDroppedSound(other.name());
}

void AudioSource::Stop() {
    if (line_ == 0) return;
    if (AudioSystem* audio = Audio()) audio->WithVoices([&](VoiceMixer& voices) { voices.StopOwner(line_); });
}

void AudioSource::Pause() {
    if (line_ == 0) return;
    if (AudioSystem* audio = Audio())
        audio->WithVoices([&](VoiceMixer& voices) { voices.SetOwnerPaused(line_, true); });
}

void AudioSource::UnPause() {
    if (line_ == 0) return;
    if (AudioSystem* audio = Audio())
        audio->WithVoices([&](VoiceMixer& voices) { voices.SetOwnerPaused(line_, false); });
}

bool AudioSource::isPlaying() const {
    if (line_ == 0) return false;
    AudioSystem* audio = Audio();
    return audio && audio->WithVoices([&](VoiceMixer& voices) { return voices.OwnerSounding(line_); });
}

float AudioSource::time() const {
    if (line_ == 0) return 0.0f;
    AudioSystem* audio = Audio();
    if (!audio) return 0.0f;
    const std::int64_t frame = audio->WithVoices([&](VoiceMixer& voices) { return voices.Position(voice_); });
    return static_cast<float>(static_cast<double>(frame) / AudioClip::kFrequency);
}

void AudioSource::SetTime(float seconds) {
    if (line_ == 0 || std::isnan(seconds)) return;
    // The cap also tames infinity: 1e7 s is 4.41e11 frames, well within 64 bits.
    const double clamped =
        std::clamp(static_cast<double>(seconds), 0.0, 1e7);  // Seek keeps it inside the clip
    const auto frame = static_cast<std::int64_t>(std::llround(clamped * AudioClip::kFrequency));
    if (AudioSystem* audio = Audio())
        audio->WithVoices([&](VoiceMixer& voices) { voices.Seek(voice_, frame); });
}

void AudioSource::OnLateFrame() {
    const float v = LineVolume(volume);
    // The clamped volume is compared, so a field going from 1 to 2 sends nothing and takes no
    // lock.
    if (line_ == 0 || (v == sentVolume_ && loop == sentLoop_)) return;
    sentVolume_ = v;
    sentLoop_ = loop;
    if (AudioSystem* audio = Audio()) {
        // One lock for both, so no buffer is mixed between the two changes.
        audio->WithVoices([&](VoiceMixer& voices) {
            voices.SetOwnerVolume(line_, v);
            voices.SetLoop(voice_, loop);
        });
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
