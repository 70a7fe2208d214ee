#include "ui/AccessibleLayout.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/Accessibility.h"

namespace {

// Whether the settings have changed since `seen` (which it brings up to date): the followers look
// every frame, and most frames nothing has.
bool SettingsMoved(std::uint64_t& seen) {
    const std::uint64_t now = platform::SettingsStore::Instance().revision();
    if (now == seen) return false;
    seen = now;
    return true;
}

}  // namespace

float FollowsUiScale::WantedScale() const {
    const AccessibilitySettings comfort = Accessibility();
    float scale = source == Source::TouchSize ? comfort.touchSize : comfort.uiScale;
    if (fitSize.x > 0.0f && fitSize.y > 0.0f) {
        const platform::Canvas* canvas = platform::Canvas::RootOf(object());
        if (canvas != nullptr) {
            const float s = canvas->scaleFactor();
            const platform::Vec2 screen = platform::Canvas::ScreenSize();
            const platform::Vec2 room{screen.x / s - 2.0f * fitMargin, screen.y / s - 2.0f * fitMargin};
            scale = std::min({scale, room.x / fitSize.x, room.y / fitSize.y});
        }
        // Never below the size the layout was made at.
        scale = std::max(scale, 1.0f);
    }
    return scale;
}

void FollowsUiScale::Apply() {
    const float scale = WantedScale();
    if (scale == applied_) return;
    applied_ = scale;
    object().transform.localScale = {scale, scale};
}

void FollowsUiScale::OnEnable() {
    Apply();
}

void FollowsUiScale::OnFrame() {
    // A panel fitted to the screen follows the screen's size too.
    if (SettingsMoved(seenRevision_) || fitSize.x > 0.0f) Apply();
}

void RaisedAboveGrowth::Apply() {
    auto* rt = GetComponent<platform::RectTransform>();
    if (rt == nullptr) return;
    const AccessibilitySettings comfort = Accessibility();
    const float lift = (uiScaledBelow - uiScaledAbove) * (comfort.uiScale - 1.0f) +
                       touchScaledBelow * (comfort.touchSize - 1.0f);
    if (lift == applied_) return;
    // UI space has y down: up is negative.
    rt->anchoredPosition.y -= lift - applied_;
    applied_ = lift;
    // Lay it out now: what reads a world position below it before the next frame is drawn (the
    // queue places its first balls at its spawn point) sees the raised place.
    rt->ScreenBounds();
}

void RaisedAboveGrowth::OnEnable() {
    Apply();
}

void RaisedAboveGrowth::OnFrame() {
    if (SettingsMoved(seenRevision_)) Apply();
}

void FollowsTouchOpacity::Apply() {
    if (platform::CanvasGroup* g = group.Get()) g->alpha = Accessibility().touchOpacity;
}

void FollowsTouchOpacity::OnEnable() {
    Apply();
}

void FollowsTouchOpacity::OnFrame() {
    if (SettingsMoved(seenRevision_)) Apply();
}

void ScaleAbout(platform::Object& object, platform::Vec2 pivot) {
    auto* rt = object.GetComponent<platform::RectTransform>();
    if (rt == nullptr) return;
    // The rectangle's top-left corner stays where it was: moving the pivot by d moves the
    // anchored position by d times the size the rectangle adds to its anchors.
    const platform::Vec2 d = pivot - rt->pivot;
    rt->anchoredPosition =
        rt->anchoredPosition + platform::Vec2{d.x * rt->sizeDelta.x, d.y * rt->sizeDelta.y};
    rt->pivot = pivot;
}
