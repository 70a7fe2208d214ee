/*
 * Draws four solid quads around a rectangle while the selectable on the same object holds the
 * selection. Populate asks Shows first, lays out the strips in the rectangle's local space and
 * maps their corners through the matrix, so the frame follows rotation and scale.
 */
#include "platform/ui/SelectionFrame.h"

#include "platform/ui/Selectable.h"

namespace platform {

SelectionFrame::SelectionFrame() {
    raycastTarget = false;
}

bool SelectionFrame::Shows() const {
    const Selectable* selectable = GetComponent<Selectable>();
    return selectable != nullptr && selectable->IsActiveAndEnabled() && selectable->hasSelection();
}

void SelectionFrame::Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect,
                              float groupAlpha) {
    if (!Shows() || thickness <= 0.0f) return;
    const Color c = DrawColor(ctx, groupAlpha);
    if (c.a <= 0.0f) return;
    // Four strips around the rectangle, `margin` away from it; the top and bottom ones span the
    // corners.
    const float outerLeft = rect.x - margin - thickness,
                outerWidth = rect.width + 2.0f * (margin + thickness);
    const float innerTop = rect.y - margin, innerHeight = rect.height + 2.0f * margin;
    // The side strips cover only the inner height, so no corner is blended twice under a
    // translucent colour. Around a 100 by 40 rectangle with margin 6 and thickness 4, outerWidth
    // is 120 and innerHeight 52.
    const Rect strips[] = {
        {outerLeft, innerTop - thickness, outerWidth, thickness},
        {outerLeft, innerTop + innerHeight, outerWidth, thickness},
        {outerLeft, innerTop, thickness, innerHeight},
        {rect.x + rect.width + margin, innerTop, thickness, innerHeight},
    };
    ctx.list.Begin(ctx.sortingOrder, DrawSpace::Screen, BlendMode::Alpha);
    for (const Rect& s : strips) {
        ctx.list.AddQuad(matrix.Apply({s.x, s.y}), matrix.Apply({s.x + s.width, s.y}),
                         matrix.Apply({s.x + s.width, s.y + s.height}), matrix.Apply({s.x, s.y + s.height}),
                         c);
    }
}

}  // namespace platform
