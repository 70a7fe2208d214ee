/*
 * Finds the camera a canvas is drawn with and tests a screen point against a rectangle in that
 * rectangle's local space.
 */
#include "queue/TouchHitTest.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace touch {

const platform::Camera* CanvasCameraOf(const platform::Object& object) {
    const platform::Canvas* canvas = platform::Canvas::RootOf(object);
    if (canvas == nullptr || canvas->renderMode != platform::RenderMode::Camera) return nullptr;
    return canvas->worldCamera;
}

bool IsInRect(platform::RectTransform& rect, platform::Vec2 screenPosition, const platform::Camera* camera) {
    platform::Vec2 local{};
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPosition, camera, local);
    const platform::Rect r = rect.rect();
    // The near edges count and the far ones do not: with r.x = -50 and width 100, a local x of -50
    // is inside and 50 is outside.
    return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

}  // namespace touch
