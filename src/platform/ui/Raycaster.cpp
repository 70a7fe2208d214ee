/*
 * Finds the graphic under a screen point by walking the canvases and their object trees in the
 * reverse of drawing order and stopping at the first hit. RaycastTopmost handles each canvas root
 * itself, because the root's matrix and rectangle come from the canvas; HitNode resolves those of
 * the objects below from their parents. The walk lays rectangles out as it goes, so a query can
 * update transforms.
 */
#include "platform/ui/Raycaster.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {

bool GroupBlocksRaycasts(const Object& object) {
    // Disabled or destroyed groups have no say; one live group with the flag off is enough to let
    // the pointer through.
    for (const auto& c : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (group != nullptr && !group->IsDestroyed() && group->enabled() && !group->blocksRaycasts)
            return false;
    }
    return true;
}

bool HitGraphics(Object& object, const Matrix2D& matrix, const Rect& rect, Vec2 point, RaycastResult& out) {
    const auto& components = object.components();
    const Vec2 local = matrix.Inverse().Apply(point);
    if (!RectTransformUtility::Contains(rect, local)) return false;
    for (std::size_t i = components.size(); i-- > 0;) {  // drawn last, hit first
        auto* graphic = dynamic_cast<Graphic*>(components[i].get());
        if (graphic == nullptr || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        out = {graphic, &object, local};
        return true;
    }
    return false;
}

// Children in reverse order before the node's own graphics: the reverse of drawing.
bool HitNode(Object& object, const Matrix2D& parentMatrix, const Rect& parentRect, Vec2 point,
             RaycastResult& out) {
    if (!object.activeSelf() || object.IsDestroyed() || !GroupBlocksRaycasts(object)) return false;
    Matrix2D matrix;
    Rect rect;
    RectTransform::Resolve(object, parentMatrix, parentRect, matrix, rect);
    const auto& children = object.children();
    // Children are tried before the point is tested against this node's rectangle, so a child
    // reaching outside its parent can still be hit.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (HitNode(*children[i], matrix, rect, point, out)) return true;
    }
    // A matrix collapsed by a zero scale has no inverse to bring the point into local space.
    if (std::fabs(matrix.Determinant()) < 1e-12f) return false;
    return HitGraphics(object, matrix, rect, point, out);
}

}  // namespace

RaycastResult Raycaster::RaycastTopmost(Vec2 screenPoint) {
    RaycastResult result;
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        Object& root = canvas->object();
        if (!GroupBlocksRaycasts(root)) continue;
        // Must come before rootMatrix() and rootRect() are read, so that they match the current
        // layout.
        canvas->UpdateRootLayout();
        const auto& children = root.children();
        for (std::size_t i = children.size(); i-- > 0;) {
            if (HitNode(*children[i], canvas->rootMatrix(), canvas->rootRect(), screenPoint, result))
                return result;
        }
        // The root's own graphics lie beneath its children, so they come last.
        if (HitGraphics(root, canvas->rootMatrix(), canvas->rootRect(), screenPoint, result)) return result;
    }
    return {};
}

}  // namespace platform
