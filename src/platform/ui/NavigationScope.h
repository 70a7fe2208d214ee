#pragma once
// Keeps arrow-key, d-pad and stick navigation inside its object: from a selectable under it, only
// selectables under it are candidates. A panel laid over a screen (settings over the title menu, a
// question over the panel) carries one, so that the focus never wanders onto what lies beneath.
// The nearest enabled scope above a selectable is the one that holds it.

#include "platform/core/Component.h"

namespace platform {

class NavigationScope : public Component {
  public:
    // The nearest enabled scope on `object` or above it, or nullptr.
    static const NavigationScope* Of(const Object& object);
};

}  // namespace platform
