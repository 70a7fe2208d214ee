/*
 * Runs the battle screen's interface: it picks the touch or keyboard layout once on creation,
 * toggles the pause and guide panels, and passes health and volume events on to the bars and the
 * slider. Whether the game is paused is read from which panel is shown, while GlobalTimeScale is
 * told separately, so the two must change together. OnCreate has to run before OnEnable, which
 * uses the input control and the layout flags it sets.
 */
#include "shell/UIManager.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "shell/EventChannels.h"
#include "shell/FighterHealth.h"
#include "shell/GlobalTimeScale.h"
#include "shell/MasterVolumeSetting.h"
#include "shell/PlayerInputControl.h"

using platform::Object;
using platform::Time;

// The key published by this class and the one behind the master volume must be the same setting;
// if either changes alone, the build stops.
static_assert(UIManager::VOLUME_PREF_KEY == kMasterVolumeKey);

namespace {

// An empty reference is skipped, so a scene may leave out any of these objects.
void SetShown(const platform::Ref<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const platform::Ref<Object>& object) {
    const Object* o = object.Get();
    return o != nullptr && o->activeSelf();
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::OnCreate() {
    inputControl = std::make_unique<PlayerInputControl>();
    inputControl->PlayerInput().Esc().started.Add(this, &UIManager::Pause);

    // The touch layout unless the keyboard one was chosen: one queue row on screen, and the touch
    // controls only with the touch row.
    SetShown(spawnerMobile, !keyboardLayout);
    SetShown(spawnerWin, keyboardLayout);
    SetShown(skillNumOnWindows, keyboardLayout);
    SetShown(spellBtnOnWindows, keyboardLayout);
    onComputer = keyboardLayout;
    onMobilePhone = !keyboardLayout;
    Time::targetFrameRate = kTargetFrameRate;
    if (IMobileUIController* mobile = mobileUIController.Get()) mobile->InMobile(onMobilePhone);
}

void UIManager::OnEnable() {
    if (dataEvent != nullptr) {
        // Both handlers hear every health change on this one channel, and each drops fighters that
        // don't carry its own tag.
        dataEvent->onEventRaised.AddListener(this, &UIManager::OnPlayerHealthEvent);
        dataEvent->onEventRaised.AddListener(this, &UIManager::OnEnemyHealthEvent);
    }
    if (syncVolumeEvent != nullptr)
        syncVolumeEvent->OnEventRaised.AddListener(this, &UIManager::OnSyncVolumeEvent);
    inputControl->Enable();
    maskAppear.Invoke(onComputer);
}

void UIManager::OnDisable() {
    if (dataEvent != nullptr) {
        dataEvent->onEventRaised.RemoveListener(this, &UIManager::OnPlayerHealthEvent);
        dataEvent->onEventRaised.RemoveListener(this, &UIManager::OnEnemyHealthEvent);
    }
    if (syncVolumeEvent != nullptr) {
        syncVolumeEvent->OnEventRaised.RemoveListener(this, &UIManager::OnSyncVolumeEvent);
    }
    inputControl->Disable();
}

void UIManager::OnFirstFrame() {
    InitializeVolumeSettings();
}

void UIManager::OnFrame() {
    // The Escape key is polled here because the "Esc" action is bound to P and the gamepad's start
    // button instead.
    if (platform::Keyboard::WasPressedThisFrame(platform::Key::Escape)) TogglePausePanel();
}

void UIManager::Pause(const platform::CallbackContext& /*context*/) {
    platform::Log::Info("暂停");
    TogglePausePanel();
}

// The guide counts as well, because opening it hides the pause panel while time stays stopped.
bool UIManager::paused() const {
    return IsShown(pausePanel) || IsShown(guidePanel);
}

void UIManager::TogglePausePanel() {
    if (IsShown(pausePanel)) {
        SetShown(pausePanel, false);
        GlobalTimeScale::SetPaused(false);
    } else {
        // Raised only on the way into a pause, before the panel appears and time stops; resuming
        // raises nothing.
        if (pauseEvent != nullptr) pauseEvent->RaisedEvent();
        SetShown(pausePanel, true);
        GlobalTimeScale::SetPaused(true);
    }
}

void UIManager::ViewGuideWhenPause() {
    if (!IsShown(pausePanel)) return;
    SetShown(pausePanel, false);
    SetShown(guidePanel, true);
    GlobalTimeScale::SetPaused(true);
}

// Time is left alone because the game is still paused; with the pause panel back, the next toggle
// resumes it.
void UIManager::TurnOffGuide() {
    SetShown(guidePanel, false);
    SetShown(pausePanel, true);
}

void UIManager::InitializeVolumeSettings() {
    if (platform::Slider* slider = volumeSlider.Get()) InitializeMasterVolume(*slider, syncVolumeEvent);
}

void UIManager::OnSyncVolumeEvent(float amount) {
    if (platform::Slider* slider = volumeSlider.Get()) SyncMasterVolume(*slider, amount);
}

void UIManager::OnPlayerHealthEvent(FighterHealth& data) {
    if (data.object().tag != "Player") return;
    // The bar receives the share of health left, not the amount, so maxHealth must not be zero.
    if (IPlayerStatBar* bar = playerStatBar.Get()) bar->OnHealthChange(data.currentHealth / data.maxHealth);
}

void UIManager::OnEnemyHealthEvent(FighterHealth& data) {
    if (data.object().tag != "Enemy") return;
    IEnemyStatBar* bar = enemyStatBar.Get();
    if (bar == nullptr) return;
    if (platform::Image* health = bar->healthImage.Get())
        health->SetFillAmount(data.currentHealth / data.maxHealth);
}
