#pragma once
// On a battle panel: "Cancel" with the focus anywhere in the panel (the gamepad's east button)
// raises `onCancel`, which the battle connects to what the panel's way back does (继续 on the pause
// panel, 返回 on the guide).
//
// The Escape key is the keyboard's cancel too, but in battle it already belongs to the UI manager,
// which polls it to pause and resume; a cancel made by Escape is left to it, so that one press
// never closes the panel and opens it again.

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/EventHandlers.h"

namespace content {

class PanelCancel : public platform::Component, public platform::ICancelHandler {
  public:
    platform::SceneEvent<> onCancel;

    void OnCancel(platform::BaseEventData& eventData) override;
};

}  // namespace content
