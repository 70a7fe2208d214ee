/*
 * Turns anchors, pivot and offsets into a local position and rectangle, and chains these into
 * screen matrices. LayoutIn places one rectangle, Resolve does so for a child of a known parent,
 * and ResolveFromRoot repeats it from the root canvas down. The screen queries go through
 * ResolveFromRoot, so asking for a position also lays out the object and its ancestors below the
 * canvas.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    // Sharing one value makes offsets run from the matching corner: anchor (1, 1) with offset
    // (-10, -10) leaves a gap of 10 at the right and bottom.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

void RectTransform::LayoutIn(const Rect& parentRect) {
    const Vec2 span = anchorMax - anchorMin;
    // In a parent 1920 wide starting at x = 0, anchors 0 to 1 with a sizeDelta of -40 give a width
    // of 1880, and a pivot of 0.5 puts the anchor point at 960.
    const Vec2 size{parentRect.width * span.x + sizeDelta.x, parentRect.height * span.y + sizeDelta.y};
    const Vec2 anchorPoint{parentRect.x + parentRect.width * (anchorMin.x + span.x * pivot.x),
                           parentRect.y + parentRect.height * (anchorMin.y + span.y * pivot.y)};
    Vec2& local = transform().localPosition;
    // Must run before `local` is overwritten, or an outside move would be lost. The exact
    // comparison works because writtenLocal_ is a copy of the value last stored. If both positions
    // were changed, the transform wins.
    if (local != writtenLocal_) anchoredPosition = local - anchorPoint;  // moved through the transform
    local = anchorPoint + anchoredPosition;
    writtenLocal_ = local;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() {
    Matrix2D m;
    Rect r;
    ResolveFromRoot(object(), m, r);
    return r;
}

Matrix2D RectTransform::LocalToScreen() {
    Matrix2D m;
    Rect r;
    ResolveFromRoot(object(), m, r);
    return m;
}

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) {
    Matrix2D m;
    Rect r;
    ResolveFromRoot(object(), m, r);
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.xMax(), r.y});
    corners[2] = m.Apply({r.xMax(), r.yMax()});
    corners[3] = m.Apply({r.x, r.yMax()});
}

Rect RectTransform::ScreenBounds() {
    Vec2 c[4];
    GetScreenCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Canvas* RectTransform::canvas() const {
    return Canvas::RootOf(object());
}

void RectTransform::Resolve(Object& child, const Matrix2D& parentMatrix, const Rect& parentRect,
                            Matrix2D& matrix, Rect& rect) {
    if (auto* rt = child.GetComponent<RectTransform>()) {
        rt->LayoutIn(parentRect);
        rect = rt->rect_;
    } else {
        // Seen from the group's own space, the parent's rectangle is moved and scaled back.
        const Transform& t = child.transform;
        // Keeps a scale of zero from dividing by zero below.
        const float sx = std::fabs(t.localScale.x) > 1e-6f ? t.localScale.x : 1e-6f;
        const float sy = std::fabs(t.localScale.y) > 1e-6f ? t.localScale.y : 1e-6f;
        rect = {(parentRect.x - t.localPosition.x) / sx, (parentRect.y - t.localPosition.y) / sy,
                parentRect.width / sx, parentRect.height / sy};
        // A mirrored group yields a negative size: scale -1 turns x 0, width 200 into width -200,
        // rewritten as x -200, width 200.
        if (sx < 0.0f) rect = {rect.x + rect.width, rect.y, -rect.width, rect.height};
        if (sy < 0.0f) rect = {rect.x, rect.y + rect.height, rect.width, -rect.height};
    }
    // Has to follow LayoutIn, which may rewrite the local position that goes into LocalMatrix().
    matrix = parentMatrix * child.transform.LocalMatrix();
}

bool RectTransform::ResolveFromRoot(Object& object, Matrix2D& matrix, Rect& rect) {
    if (Canvas* c = object.GetComponent<Canvas>(); c != nullptr && c->isRootCanvas()) {
        c->UpdateRootLayout();
        matrix = c->rootMatrix();
        rect = c->rootRect();
        return true;
    }
    // The top of a tree without a canvas starts from identity and an empty rectangle; objects
    // below it are still resolved from those, and the false result is passed down to the caller.
    if (object.parent() == nullptr) {
        matrix = {};
        rect = {};
        return false;
    }
    Matrix2D parentMatrix;
    Rect parentRect;
    const bool underCanvas = ResolveFromRoot(*object.parent(), parentMatrix, parentRect);
    Resolve(object, parentMatrix, parentRect, matrix, rect);
    return underCanvas;
}

}  // namespace platform
