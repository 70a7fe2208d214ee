#pragma once
// Feeds a "UI" action map to the current event system: "Navigate" moves the selection, "Submit"
// and "Cancel" press the selected control, and the release of "Submit" ends a hold on it. One lives
// beside each EventSystem (the persistent scene has one), with its own copy of the game's input
// definition, handed over by the scene before the bridge is first enabled. Without a definition, or
// one lacking the "UI" map or one of its three actions, the bridge says so once and stays idle.

#include <memory>

#include "platform/core/Component.h"

namespace platform {

class InputAction;
class InputActionMap;
class InputActionAsset;
struct CallbackContext;

class UiInputBridge : public Component {
  public:
    UiInputBridge();
    ~UiInputBridge() override;

    std::unique_ptr<InputActionAsset> actions;  // this bridge's own copy of the definition

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Finds the map and its three actions and listens to them; false when something is missing.
    bool Connect();
    void OnNavigate(const CallbackContext& context);
    void OnSubmit(const CallbackContext& context);
    void OnSubmitRelease(const CallbackContext& context);
    void OnCancel(const CallbackContext& context);

    enum class Link { NotTried, Connected, Idle };
    Link link_ = Link::NotTried;
    InputActionMap* map_ = nullptr;
};

}  // namespace platform
