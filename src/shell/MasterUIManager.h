#pragma once
// The menu screens' settings panel and master volume. Opening or closing the panel goes through a
// black mask: 0.5 s to black, the panel switches, 1 s held, 0.5 s back (game time, frame by frame).
// Opening also puts keyboard and gamepad focus on the panel's default button a frame later.
// Transitions are not guarded: a second one started during the first runs alongside it.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Button;
class EventSystem;
class Image;
class Object;
class Slider;
}  // namespace platform

class FloatEventSO;

class MasterUIManager : public platform::Component {
  public:
    static constexpr std::string_view VOLUME_PREF_KEY = "MasterVolume";
    static constexpr float kSettingFadeSeconds = 0.5f;
    static constexpr float kSettingHoldSeconds = 1.0f;

    platform::Ref<platform::Object> settingPanel;
    platform::Ref<platform::Slider> volumeSlider;
    platform::Ref<platform::Button> defaultSettingsButton;  // focused when the panel opens
    platform::Ref<platform::Image> blackMask;               // full screen
    platform::Ref<platform::EventSystem> eventSystem;       // the current one, taken on the first frame
    FloatEventSO* syncVolumeEvent = nullptr;

    // Menu buttons.
    void OpenSetting();
    void CloseSetting();
    void InitializeVolumeSettings();
    // The volume-sync channel's callback.
    void OnSyncVolumeEvent(float amount);

    platform::Routine FadeInBlack(float duration);
    platform::Routine FadeOutBlack(float duration);
    platform::Routine FadeInOutSequence_open(float fadeInDuration, float fadeOutDuration, float holdDuration);
    platform::Routine FadeInOutSequence_close(float fadeInDuration, float fadeOutDuration,
                                              float holdDuration);
    platform::Routine SelectAfterFrame();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

  private:
    platform::Routine FadeInOutSequence(float fadeInDuration, float fadeOutDuration, float holdDuration,
                                        bool panelShown);
    void SetMaskAlpha(float alpha);
};
