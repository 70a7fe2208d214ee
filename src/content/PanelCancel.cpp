/*
 * Passes a cancel on to `onCancel`, except in a frame where Escape was pressed.
 */
#include "content/PanelCancel.h"

#include "platform/input/Keyboard.h"

namespace content {

void PanelCancel::OnCancel(platform::BaseEventData& /*eventData*/) {
    if (platform::Keyboard::WasPressedThisFrame(platform::Key::Escape)) return;
    onCancel.Invoke();
}

}  // namespace content
