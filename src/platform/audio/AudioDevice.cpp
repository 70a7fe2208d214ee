#include "platform/audio/AudioDevice.h"

#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Set and cleared on whichever thread opens or closes the device.
std::atomic<bool> deviceOpen{false};

std::string DriverLabel(const std::string& driver) {
    return driver.empty() ? std::string("default") : driver;
}

// One attempt with one driver; answers the reason it failed, or an empty string once open.
std::string TryOpen(const std::string& driver, int bufferFrames) {
    if (driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    // No format changes allowed: SDL converts our float stereo for the hardware.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency != AudioClip::kFrequency ||
        format != AUDIO_F32SYS || channels != 2) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fmt::format(
            "the device opened as {} Hz, format {:#x}, {} channels instead of 44100 Hz float stereo",
            frequency, format, channels);
    }
    return {};
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(const std::vector<std::string>& drivers, int bufferFrames,
                                               RenderFunction render, void* user,
                                               std::vector<AudioDeviceNote>* notes) {
    bool expected = false;
    if (!deviceOpen.compare_exchange_strong(expected, true)) {
        if (notes) {
            notes->push_back({false, "Audio: the sound device is already in use by another audio system"});
        } else {
            Log::Info("Audio: the sound device is already in use by another audio system");
        }
        return nullptr;
    }
    for (const std::string& driver : drivers) {
        const std::string reason = TryOpen(driver, bufferFrames);
        if (!reason.empty()) {
            std::string warning =
                fmt::format("Audio: no sound device with the {} driver: {}", DriverLabel(driver), reason);
            if (notes) {
                notes->push_back({true, std::move(warning)});
            } else {
                Log::Warning("{}", warning);
            }
            continue;
        }
        const char* current = SDL_GetCurrentAudioDriver();
        std::unique_ptr<AudioDevice> device(
            new AudioDevice(current ? current : DriverLabel(driver), bufferFrames, render, user));
        // The music hook is the one callback SDL2_mixer gives the whole output buffer to; the game
        // mixes its lines itself, so it needs nothing else of the library's channels.
        Mix_HookMusic(&AudioDevice::Hook, device.get());
        return device;
    }
    deviceOpen = false;
    return nullptr;
}

AudioDevice::AudioDevice(std::string driver, int bufferFrames, RenderFunction render, void* user)
    : driver_(std::move(driver)), bufferFrames_(bufferFrames), render_(render), user_(user) {}

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);  // takes the audio lock: no callback runs after this
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void AudioDevice::Hook(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    // SDL hands out buffers aligned for any sample format.
    device->render_(device->user_, reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
