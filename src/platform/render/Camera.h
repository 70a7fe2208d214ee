#pragma once
// The world camera: an orthographic view centred on `position`, `orthographicSize` world units from
// the centre to the top edge. The frame's aspect ratio decides the width. Screen coordinates are
// pixels of the frame, origin top-left, y down; world y points up.

#include "platform/core/Math.h"

namespace platform {

struct Camera {
    Vec2 position{};
    float orthographicSize = 55.0f;

    // Pixels per world unit for a frame `frameHeight` pixels tall.
    float PixelsPerUnit(float frameHeight) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 frameSize) const;
    Vec2 ScreenToWorld(Vec2 screen, Vec2 frameSize) const;
    // Width and height of the view in world units.
    Vec2 ViewSize(float aspect) const { return {2.0f * orthographicSize * aspect, 2.0f * orthographicSize}; }
    // The world rectangle in view.
    Rect ViewRect(float aspect) const;
};

}  // namespace platform
