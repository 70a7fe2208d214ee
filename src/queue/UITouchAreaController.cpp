/*
 * Reads the UI gate afresh on each call, without a canvas group check.
 */
#include "queue/UITouchAreaController.h"

#include "queue/TouchStatus.h"

bool UITouchAreaController::CanTouch() const {
    const TouchStatus* status = TouchStatus::Instance();
    return status != nullptr && status->UICanTouch;
}
