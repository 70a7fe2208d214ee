#include "platform/render/Camera.h"

#include <algorithm>

namespace platform {

namespace {
// A zero or negative size would divide by zero; the smallest view still maps to finite pixels.
constexpr float kMinSize = 1e-4f;
}  // namespace

float Camera::PixelsPerUnit(float frameHeight) const {
    return frameHeight / (2.0f * std::max(orthographicSize, kMinSize));
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 frameSize) const {
    const float ppu = PixelsPerUnit(frameSize.y);
    return {frameSize.x * 0.5f + (world.x - position.x) * ppu,
            frameSize.y * 0.5f - (world.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 frameSize) const {
    const float ppu = PixelsPerUnit(frameSize.y);
    return {position.x + (screen.x - frameSize.x * 0.5f) / ppu,
            position.y - (screen.y - frameSize.y * 0.5f) / ppu};
}

Rect Camera::ViewRect(float aspect) const {
    const Vec2 size = ViewSize(aspect);
    return {position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace platform
