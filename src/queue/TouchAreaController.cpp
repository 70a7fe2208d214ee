#include "queue/TouchAreaController.h"

#include "queue/TouchStatus.h"

bool TouchAreaController::CanTouch() const {
    const TouchStatus* status = TouchStatus::Instance();
    return status != nullptr && status->battleCanTouch;
}
