#pragma once
// What the game does while its window is in the background: pause the battle (失去焦点时暂停, on by
// default) and what becomes of the sound (失去焦点时声音: 静音, 减弱 to a quarter, 不变). Both live
// in the settings store ("PauseOnFocusLoss" 1 or 0, "FocusLostSound" 0, 1 or 2) and are read when
// the focus goes, so a change counts from the next time.

#include <string_view>

inline constexpr std::string_view kPauseOnFocusLossKey = "PauseOnFocusLoss";
inline constexpr std::string_view kFocusLostSoundKey = "FocusLostSound";

enum class FocusLostSound { Mute = 0, Duck = 1, Keep = 2 };

struct FocusSettings {
    bool pauseOnFocusLoss = true;
    FocusLostSound sound = FocusLostSound::Duck;
};

// The stored values; a missing or unknown one keeps its default.
FocusSettings StoredFocusSettings();
// Each stores its value and saves the store at once.
void StorePauseOnFocusLoss(bool pause);
void StoreFocusLostSound(FocusLostSound sound);

// The gain the whole output is turned to while the window is in the background.
float BackgroundGain(FocusLostSound sound);
