#pragma once
// The scale factor of the nearest UI canvas at or above an object: how many frame pixels one
// reference pixel is. 1 when the object sits on no canvas.

namespace platform {
class Object;
}

float CanvasScaleFactorAbove(const platform::Object& object);
