#pragma once
// The layout rectangle of a UI object, placed inside its parent's rectangle.
//
// UI space follows the screen: y points down, and every 0..1 coordinate (anchors, pivot) has (0, 0)
// at the top-left and (1, 1) at the bottom-right. Lengths are canvas units, the reference pixels of
// the canvas (1920 x 1080) before its scale factor is applied.
//
//   anchorMin, anchorMax  the corners of the anchor area, as fractions of the parent's rectangle;
//                         equal anchors pin a point, different ones stretch with the parent
//   sizeDelta             the size added to the anchor area (the plain size when the anchors meet)
//   pivot                 the point of the rectangle that sits at the anchored position
//   anchoredPosition      the pivot's offset from the anchor point (the anchor area at the pivot's
//                         fraction)
//
// The object's transform carries the result: its local position is the pivot in the parent's local
// space, so the world position of a UI object is its pivot in screen pixels, and moving the
// transform (a position tween, SetPosition) moves the rectangle. Layout runs whenever the canvas
// draws or a position is asked for; if the transform's local position was changed since the last
// layout, the anchored position follows it, otherwise the transform follows the anchored position.
// Scale and rotation of the transform apply to the rectangle and its children.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;
class Object;

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent exactly (anchors at its corners, no size added, no offset).
    void StretchToParent();
    // Pins the rectangle at a point of the parent: anchors and pivot at `anchor`, the given size,
    // the pivot `offset` away from the anchor point.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});

    // This rectangle in its own local space: canvas units, origin at the pivot (so x runs from
    // -pivot.x * width), y down.
    Rect rect();
    // Canvas units of this object's local space to screen pixels.
    Matrix2D LocalToScreen();
    // The four corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    void GetScreenCorners(Vec2 (&corners)[4]);
    // The smallest screen rectangle holding the corners (y is the top edge).
    Rect ScreenBounds();
    // The root canvas this rectangle is drawn on; nullptr when it is not under a canvas.
    Canvas* canvas() const;

    // ---- Layout plumbing shared by the canvas draw, raycasts and queries -------------------
    // Places this rectangle inside the parent rectangle `parentRect` (the parent's local space).
    void LayoutIn(const Rect& parentRect);
    const Rect& lastRect() const { return rect_; }

    // The matrix (local space to screen pixels) and the rectangle of `child`, from those of its
    // parent. An object without a RectTransform is a plain group: it takes the parent's rectangle,
    // moved and scaled by its own transform.
    static void Resolve(Object& child, const Matrix2D& parentMatrix, const Rect& parentRect, Matrix2D& matrix,
                        Rect& rect);
    // The same for any object, walking up to its root canvas. Answers false (identity, empty rect)
    // for an object that is not under a canvas.
    static bool ResolveFromRoot(Object& object, Matrix2D& matrix, Rect& rect);

  private:
    Rect rect_{};
    Vec2 writtenLocal_{};  // the local position the last layout wrote
};

}  // namespace platform
