#pragma once
// Anything whose colour an animation clip or a tween may drive: sprite and shape renderers, UI
// images and texts. Animation finds it on the animated object and writes the keyed colour.

#include "platform/core/Math.h"

namespace platform {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetTint() const = 0;
    virtual void SetTint(Color color) = 0;
};

}  // namespace platform
