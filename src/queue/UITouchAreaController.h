#pragma once
// A touch area on a UI panel (pause, guide, result panels): open while TouchStatus allows UI
// touches. See TouchArea.h.

#include "queue/TouchArea.h"

class UITouchAreaController : public TouchArea {
  protected:
    bool CanTouch() const override;
};
