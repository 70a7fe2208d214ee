/*
 * Searches the object and its parents for a canvas; the fallback of 1 leaves multiplied lengths
 * unchanged.
 */
#include "queue/CanvasScale.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

float CanvasScaleFactorAbove(const platform::Object& object) {
    const auto* canvas = object.GetComponentInParent<platform::Canvas>();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}
