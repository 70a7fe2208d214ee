#pragma once
// Pauses the fight when the player is taken away from it: the pad in the player's hands is pulled
// out (or its battery dies), or the window loses the focus while 失去焦点时暂停 is on. The battle
// stops through the UI manager's own pause, as the pause key would stop it, and a line over the
// pause panel says why. Every held input is let go at that moment, so nothing runs or holds on
// by itself when the player comes back. Nothing resumes by itself either: a pad plugged in again
// is told about ("press start to go on"), and the player resumes as from any pause.
//
// A pad counts as in the player's hands once one of its controls has been pressed since it was
// connected; a pad lying idle may come and go without stopping anything.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class InputDevice;
class InputSystem;
class Object;
class Text;
}  // namespace platform

class UIManager;

class InterruptionPause : public platform::Component {
  public:
    platform::Ref<UIManager> uiManager;
    // Over the pause panel: why the battle stopped, on its plate. Hidden whenever the battle is
    // not paused.
    platform::Ref<platform::Object> noticePlate;
    platform::Ref<platform::Text> notice;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    void OnDeviceRemoved(const platform::InputDevice& device);
    void OnDeviceAdded(const platform::InputDevice& device);
    void OnFocusChanged(bool focused);
    void PauseWith(const char* line);
    void ShowNotice(const char* line);

    platform::InputSystem* input_ = nullptr;
    bool padLost_ = false;
};
