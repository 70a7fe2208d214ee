#pragma once
// A touch area of the battle controls (movement areas, slot buttons, action buttons): open while
// TouchStatus allows battle touches and no canvas group above makes it inert (the controls hidden
// under a battle panel take no finger). See TouchArea.h.

#include "queue/TouchArea.h"

class TouchAreaController : public TouchArea {
  protected:
    bool CanTouch() const override;
};
