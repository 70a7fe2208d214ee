#pragma once
// The focus frame: a thin outline drawn just outside its object's rectangle while the selectable on
// the same object is the event system's selected object, so that a player on the keyboard or a
// gamepad sees which control "Submit" will press. It is its own look, apart from the selectable's
// tint (hover, pressed, disabled): a hovered button that is not selected shows no frame, a selected
// one shows it whether or not the pointer is over it. It never catches the pointer.
//
// `color` is the frame's colour; `margin` is the gap between the rectangle and the frame and
// `thickness` the frame's width, both in canvas units.

#include "platform/ui/Graphic.h"

namespace platform {

class SelectionFrame : public Graphic {
  public:
    float margin = 6.0f;
    float thickness = 4.0f;

    SelectionFrame();

    // Whether the frame draws now: a selectable on this object holds the selection.
    bool Shows() const;

    void Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) override;
};

}  // namespace platform
