/*
 * Runs the settings panel's transitions as routines and ties the volume slider to the stored
 * volume and its event channel. OpenSetting() and CloseSetting() start the same sequence and
 * differ in the state the panel is left in. The channel is listened to while the component is
 * enabled, and the slider gets its first value on the first frame.
 */
#include "shell/MasterUIManager.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/EventChannels.h"
#include "shell/MasterVolumeSetting.h"

// Both constants name the same stored value, so changing one alone stops the build.
static_assert(MasterUIManager::VOLUME_PREF_KEY == kMasterVolumeKey);

void MasterUIManager::OnEnable() {
    if (syncVolumeEvent != nullptr) {
        syncVolumeEvent->OnEventRaised.AddListener(this, &MasterUIManager::OnSyncVolumeEvent);
    }
}

void MasterUIManager::OnDisable() {
    if (syncVolumeEvent != nullptr) {
        syncVolumeEvent->OnEventRaised.RemoveListener(this, &MasterUIManager::OnSyncVolumeEvent);
    }
}

void MasterUIManager::OnFirstFrame() {
    eventSystem = platform::EventSystem::current();
    InitializeVolumeSettings();
}

void MasterUIManager::InitializeVolumeSettings() {
    if (platform::Slider* slider = volumeSlider.Get()) InitializeMasterVolume(*slider, syncVolumeEvent);
}

void MasterUIManager::OnSyncVolumeEvent(float amount) {
    if (platform::Slider* slider = volumeSlider.Get()) SyncMasterVolume(*slider, amount);
}

void MasterUIManager::OpenSetting() {
    StartRoutine(FadeInOutSequence_open(kSettingFadeSeconds, kSettingFadeSeconds, kSettingHoldSeconds));
    StartRoutine(SelectAfterFrame());
}

void MasterUIManager::CloseSetting() {
    StartRoutine(FadeInOutSequence_close(kSettingFadeSeconds, kSettingFadeSeconds, kSettingHoldSeconds));
}

void MasterUIManager::SetMaskAlpha(float alpha) {
    // Only the opacity varies. Without a mask the fades still take their time but paint nothing.
    if (platform::Image* mask = blackMask.Get()) mask->color = platform::Color(0.0f, 0.0f, 0.0f, alpha);
}

platform::Routine MasterUIManager::FadeInBlack(float duration) {
    SetMaskAlpha(0.0f);
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, so nothing is divided by zero and the line after it sets the
    // final alpha at once.
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime;
        // The last frame usually overshoots: 0.48 s plus a frame of 0.04 s gives 0.52 / 0.5 =
        // 1.04, which the clamp cuts to 1.
        SetMaskAlpha(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetMaskAlpha(1.0f);
}

platform::Routine MasterUIManager::FadeOutBlack(float duration) {
    SetMaskAlpha(1.0f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime;
        // Runs the other way from FadeInBlack(): after 0.1 s of 0.5 s the alpha is 0.8.
        SetMaskAlpha(1.0f - std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetMaskAlpha(0.0f);
}

platform::Routine MasterUIManager::FadeInOutSequence(float fadeInDuration, float fadeOutDuration,
                                                     float holdDuration, bool panelShown) {
    // Each wait lets its part finish before the next begins, so with 0.5, 1 and 0.5 s the whole
    // takes about 2 s.
    co_await FadeInBlack(fadeInDuration);
    // Switched only after this sequence's mask has reached full black, which hides the jump from
    // the player.
    if (platform::Object* panel = settingPanel.Get()) panel->SetActive(panelShown);
    co_await platform::WaitSeconds(holdDuration);
    co_await FadeOutBlack(fadeOutDuration);
}

platform::Routine MasterUIManager::FadeInOutSequence_open(float fadeInDuration, float fadeOutDuration,
                                                          float holdDuration) {
    // Not a coroutine itself: it returns the shared one with the panel's final state filled in.
    return FadeInOutSequence(fadeInDuration, fadeOutDuration, holdDuration, true);
}

platform::Routine MasterUIManager::FadeInOutSequence_close(float fadeInDuration, float fadeOutDuration,
                                                           float holdDuration) {
    return FadeInOutSequence(fadeInDuration, fadeOutDuration, holdDuration, false);
}

platform::Routine MasterUIManager::SelectAfterFrame() {
    co_await platform::NextFrame();
    // Looked up after the wait, so a button that went away during that frame ends the routine
    // quietly.
    platform::Button* button = defaultSettingsButton.Get();
    if (button == nullptr) co_return;
    button->Select();
    if (platform::EventSystem* events = eventSystem.Get()) events->SetSelectedGameObject(&button->object());
}
