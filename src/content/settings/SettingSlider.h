#pragma once
// A settings slider in the panel's style: its label over a gold-filled track with a round handle,
// ringed in bright gold while it has the focus, and draggable by a finger as well as the pointer,
// the arrow keys and the pad. `width` is the track's length; the label's top sits at `offset`.

#include <string>

#include "platform/core/Math.h"
#include "shell/text/TextId.h"

namespace platform {
class Object;
class Slider;
}  // namespace platform

namespace content {

platform::Slider& BuildSettingSlider(platform::Object& parent, const std::string& name, TextId label,
                                     platform::Vec2 offset, float width);

}  // namespace content
