/*
 * Asks for the live TouchStatus on every call, so a press always meets the current battle gate.
 */
#include "queue/TouchAreaController.h"

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "queue/TouchStatus.h"

bool TouchAreaController::CanTouch() const {
    const TouchStatus* status = TouchStatus::Instance();
    return status != nullptr && status->battleCanTouch && platform::CanvasGroup::AllowsInteraction(object());
}
