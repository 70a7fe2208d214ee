#pragma once
// The audio service of a World: the mixer, the pool of voices, and the output they go to.
//
// The output is chosen once, at construction, and logged:
//   - a sound device through SDL2_mixer (AudioOutput::Automatic, when one opens): the lines are
//     mixed on SDL's audio thread and playback positions are the frames actually mixed;
//   - silence (AudioOutput::Silent, for headless runs and tests, or when no device opens): nothing
//     is heard, and playback positions advance by the real (unscaled) frame time at the end of
//     each frame, so everything that watches a line's position behaves exactly as with a device.
//
// Game code does not call the system; it uses AudioSource lines and the mixer:
//   world.EmplaceSystem<AudioSystem>(AudioSettings{.output = headless ? AudioOutput::Silent
//                                                                     : AudioOutput::Automatic});
//   audio.mixer().SetFloat("MasterVolume", -6.0f);

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/System.h"

namespace platform {

class AudioDevice;

enum class AudioOutput { Automatic, Silent };

struct AudioSettings {
    AudioOutput output = AudioOutput::Automatic;
    // Tried in order until one opens ("" = SDL's choice or SDL_AUDIODRIVER; see AudioDevice).
    std::vector<std::string> drivers = {"", "dummy"};
    // 512 frames is 11.6 ms: positions read from the device are never more than that behind.
    int bufferFrames = 512;
    // Voices that can sound at once, lines and one-shots together.
    std::size_t voices = 64;
};

class AudioSystem : public System {
  public:
    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    bool silent() const { return device_ == nullptr; }
    // "silent", or the SDL driver the sound goes out through.
    const std::string& outputName() const { return outputName_; }

    void OnEndOfFrame() override;

    // ---- For AudioSource -------------------------------------------------------------------
    // A new owner id for a line's voices.
    std::uint32_t NewLine() { return ++lastLine_; }
    // Runs `f(VoiceMixer&)` under the lock the audio thread mixes under.
    template <class F>
    decltype(auto) WithVoices(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(voices_);
    }
    // Called when a sound found no free voice; warns the first time.
    void NoteDroppedSound(const std::string& clipName);

  private:
    static void RenderOnAudioThread(void* self, float* stereo, std::size_t frames);

    AudioMixer mixer_;
    std::mutex mutex_;
    VoiceMixer voices_;
    std::unique_ptr<AudioDevice> device_;
    std::string outputName_ = "silent";
    double lastUnscaledTime_;
    double silentFrames_ = 0.0;  // fraction of a frame carried between frames
    std::vector<std::shared_ptr<const AudioClipData>> finished_;
    std::uint32_t lastLine_ = 0;
    bool warnedDropped_ = false;
};

}  // namespace platform
