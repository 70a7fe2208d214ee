/*
 * Reads and writes the two background choices and turns the sound choice into a gain. Both are
 * stored as floats, the sound as its enum number, so renumbering FocusLostSound would change what
 * existing stores mean.
 */
#include "shell/FocusSettings.h"

#include "platform/core/SettingsStore.h"

namespace {

// 减弱: a quarter of the amplitude, -12 dB: still heard, no longer in the way.
constexpr float kDuckedGain = 0.25f;

}  // namespace

FocusSettings StoredFocusSettings() {
    const auto& store = platform::SettingsStore::Instance();
    FocusSettings settings;
    if (store.HasKey(kPauseOnFocusLossKey))
        settings.pauseOnFocusLoss = store.GetFloat(kPauseOnFocusLossKey, 1.0f) != 0.0f;
    if (store.HasKey(kFocusLostSoundKey)) {
        const float stored = store.GetFloat(kFocusLostSoundKey, 1.0f);
        // Only 0 and 2 need a test: 1 is Duck, the default already set, and other numbers such as
        // 1.5 or 7 stay Duck too.
        if (stored == 0.0f) settings.sound = FocusLostSound::Mute;
        if (stored == 2.0f) settings.sound = FocusLostSound::Keep;
    }
    return settings;
}

void StorePauseOnFocusLoss(bool pause) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(kPauseOnFocusLossKey, pause ? 1.0f : 0.0f);
    store.Save();
}

void StoreFocusLostSound(FocusLostSound sound) {
    auto& store = platform::SettingsStore::Instance();
    store.SetFloat(kFocusLostSoundKey, static_cast<float>(static_cast<int>(sound)));
    store.Save();
}

float BackgroundGain(FocusLostSound sound) {
    switch (sound) {
        case FocusLostSound::Mute:
            return 0.0f;
        case FocusLostSound::Duck:
            return kDuckedGain;
        case FocusLostSound::Keep:
            // Keep leaves the switch for the full gain below.
            break;
    }
    return 1.0f;
}
