#pragma once
// Feeds the "UI" action map to the current event system: "Navigate" moves the selection, "Submit"
// and "Cancel" press the selected control, and the release of "Submit" ends a hold on it. One lives beside
// each EventSystem (the persistent scene has one), with its own instance of the input definition.

#include <memory>

#include "platform/core/Component.h"

namespace platform {

class PlayerInputControl;
struct CallbackContext;

class UiInputBridge : public Component {
  public:
    UiInputBridge();
    ~UiInputBridge() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnNavigate(const CallbackContext& context);
    void OnSubmit(const CallbackContext& context);
    void OnSubmitRelease(const CallbackContext& context);
    void OnCancel(const CallbackContext& context);

    std::unique_ptr<PlayerInputControl> controls_;
};

}  // namespace platform
