#pragma once
// A UI text: a UTF-8 string (Chinese included; '\n' breaks lines) drawn in `color`, `fontSize`
// canvas units per line, placed inside its rectangle by `alignment`. Glyphs come from the render
// module's text cache, rasterised at the on-screen pixel size, so the text stays sharp at any scale
// factor and a changing colour reuses the same texture. Lines are not wrapped: text wider than the
// rectangle overflows it, centred on the alignment point, unless `shrinkToFit` draws it smaller.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 36.0f;  // canvas units per line
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // A line wider than the rectangle is drawn that much smaller, so that it fits (a text written
    // for one language keeps its box in another, whose words may run longer).
    bool shrinkToFit = false;

    // Where the text's top-left corner sits in `rect` for a text of `size` (canvas units).
    static Vec2 AlignedTopLeft(const Rect& rect, Vec2 size, TextAnchor alignment);
    // The raster size for a given on-screen scale (pixels per canvas unit), within the cache's range.
    int PixelSizeFor(float pixelsPerUnit) const;

    void Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) override;
};

}  // namespace platform
