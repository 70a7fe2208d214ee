#pragma once
// The audio service of a World: the mixer, the pool of voices, and the output they go to.
//
// The output is chosen once and logged: at construction, or, with `openInBackground`, on a thread
// of its own while the game runs (SDL may take a tenth of a second finding out that a machine has
// no sound card, and the first frame should not wait for that). Until that device is taken over
// at the end of a frame, the system runs as the silent output below, so lines keep time either way.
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

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/System.h"

struct SDL_Thread;

namespace platform {

enum class AudioOutput { Automatic, Silent };

struct AudioSettings {
    AudioOutput output = AudioOutput::Automatic;
    // Tried in order until one opens ("" = SDL's choice or SDL_AUDIODRIVER; see AudioDevice).
    std::vector<std::string> drivers = {"", "dummy"};
    // 512 frames is 11.6 ms: positions read from the device are never more than that behind.
    int bufferFrames = 512;
    // Voices that can sound at once, lines and one-shots together.
    std::size_t voices = 64;
    // Open the device on another thread; the output is silent until it is taken over.
    bool openInBackground = false;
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
    // The device is opened (or every driver failed) and taken over; waits for a background opening.
    void FinishOpening();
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
    // Takes over the device the opener made (if any) and says which output the sound goes to.
    void TakeOverDevice(std::unique_ptr<AudioDevice> device, const std::vector<AudioDeviceNote>& notes);

    AudioMixer mixer_;
    std::mutex mutex_;
    VoiceMixer voices_;
    std::unique_ptr<AudioDevice> device_;
    // The background opening: the thread (an SDL one, so that SDL's per-thread state is freed with
    // it), what it was asked for and made, and whether it is done (release/acquire).
    static int OpenOnItsThread(void* self);
    SDL_Thread* opener_ = nullptr;
    std::vector<std::string> openDrivers_;
    int openBufferFrames_ = 0;
    std::unique_ptr<AudioDevice> opened_;
    std::vector<AudioDeviceNote> openNotes_;
    std::atomic<bool> openerDone_{false};
    // The audio thread mixes only once the device is taken over (guarded by mutex_); before that
    // the frame clock moves the voices.
    bool live_ = false;
    std::string outputName_ = "silent";
    double lastUnscaledTime_;
    double silentFrames_ = 0.0;  // fraction of a frame carried between frames
    std::vector<std::shared_ptr<const AudioClipData>> finished_;
    std::uint32_t lastLine_ = 0;
    bool warnedDropped_ = false;
};

}  // namespace platform
