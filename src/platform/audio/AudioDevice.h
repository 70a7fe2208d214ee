#pragma once
// The sound card, opened through SDL2_mixer: 44100 Hz float stereo (SDL converts to whatever the
// hardware wants), fed by a render function on SDL's audio thread.
//
// Opening tries the given drivers in order, each with a clean start of SDL's audio subsystem: ""
// is SDL's own choice (or SDL_AUDIODRIVER); "dummy" is SDL's driver without a sound card, which
// keeps time like a real one. On a machine without a sound card the first fails and the second
// opens.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Something opening the device has to tell: a warning, or (for a device already taken) a notice.
struct AudioDeviceNote {
    bool warning = true;
    std::string text;
};

class AudioDevice {
  public:
    // Called on the audio thread: fill `frames` interleaved stereo frames.
    using RenderFunction = void (*)(void* user, float* stereo, std::size_t frames);

    // The open device, or null after a warning for every driver that failed. Only one device is
    // open at a time in the program; a second request answers null at once. With `notes`, the
    // warnings are added there instead of logged (the log is the main thread's), so the device may
    // be opened on another thread while the game's first frames are drawn.
    static std::unique_ptr<AudioDevice> Open(const std::vector<std::string>& drivers, int bufferFrames,
                                             RenderFunction render, void* user,
                                             std::vector<AudioDeviceNote>* notes = nullptr);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The SDL driver in use ("pulseaudio", "alsa", "dummy" ...).
    const std::string& driver() const { return driver_; }
    int bufferFrames() const { return bufferFrames_; }

  private:
    AudioDevice(std::string driver, int bufferFrames, RenderFunction render, void* user);
    static void Hook(void* self, unsigned char* stream, int bytes);

    std::string driver_;
    int bufferFrames_;
    RenderFunction render_;
    void* user_;
};

}  // namespace platform
