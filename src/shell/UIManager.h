#pragma once
// The battle scene's screen-level UI: pause and resume (the pause panel, the guide panel opened
// from it, the time scale), the pause menu's master-volume slider, the two health bars fed from the
// health channel, the control layout (touch unless the keyboard layout was chosen), and the
// frame-rate target.
//
// Pause toggles from the pause button (scene wiring), the "Esc" action (P, the gamepad's start
// button) and the Escape key, which is polled directly every frame. Paused means: the pause panel
// shown and time scale 0; the guide panel takes the pause panel's place while it is open.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "shell/BattleScreenParts.h"

namespace platform {
class Object;
class Slider;
struct CallbackContext;
}  // namespace platform

class PlayerInputControl;
class DataEvent;
class FighterHealth;
class FloatEventSO;
class VoidEvent;

class UIManager : public platform::Component {
  public:
    static constexpr int kTargetFrameRate = 200;
    static constexpr std::string_view VOLUME_PREF_KEY = "MasterVolume";

    UIManager();
    ~UIManager() override;

    std::unique_ptr<PlayerInputControl> inputControl;  // this manager's own, made on creation
    platform::Ref<IPlayerStatBar> playerStatBar;
    platform::Ref<IEnemyStatBar> enemyStatBar;
    platform::Ref<platform::Object> pausePanel;
    platform::Ref<platform::Object> guidePanel;
    platform::Ref<platform::Slider> volumeSlider;
    platform::Ref<IMobileUIController> mobileUIController;
    platform::Ref<platform::Object> spawnerMobile;      // the touch layout's skill-ball queue
    platform::Ref<platform::Object> spawnerWin;         // the keyboard layout's skill-ball queue
    platform::Ref<platform::Object> skillNumOnWindows;  // slot numbers of the keyboard layout
    platform::Ref<platform::Object> spellBtnOnWindows;  // spell buttons of the keyboard layout
    // Set by the scene before creation: the keyboard layout was chosen for this battle. Otherwise
    // the touch layout is used, on every device.
    bool keyboardLayout = false;
    bool onComputer = false;
    bool onMobilePhone = false;
    // Told, when enabled, whether the keyboard layout is in use.
    platform::SceneEvent<bool> maskAppear;
    VoidEvent* pauseEvent = nullptr;
    DataEvent* dataEvent = nullptr;
    FloatEventSO* syncVolumeEvent = nullptr;

    // The pause panel or the guide opened from it is shown: the battle stands still.
    bool paused() const;

    // Pause-menu buttons.
    void TogglePausePanel();
    void ViewGuideWhenPause();
    void TurnOffGuide();
    // The "Esc" action's started phase.
    void Pause(const platform::CallbackContext& context);
    void InitializeVolumeSettings();
    // Channel callbacks.
    void OnSyncVolumeEvent(float amount);
    void OnPlayerHealthEvent(FighterHealth& data);
    void OnEnemyHealthEvent(FighterHealth& data);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};
