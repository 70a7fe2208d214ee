#pragma once
// Keeps its object on one bone of a figure: every late frame, after the animator has posed the
// figure, the object takes the bone's joint as its position and the bone's turn as its rotation.
// The object must be a child of the figure's object, so that the figure's mirror and scale reach it
// through the hierarchy. Effects that need a weapon's world pose read this object's transform.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class FigureRenderer;

class BoneFollower : public Component {
  public:
    Ref<FigureRenderer> figure;
    int bone = -1;  // index into the figure's bones; -1 follows nothing

    // Follows the bone of this name on `renderer`'s figure; false (and follows nothing) without one.
    bool Follow(FigureRenderer& renderer, std::string_view boneName);
    // Moves the object onto the bone now.
    void Snap();

  protected:
    void OnLateFrame() override { Snap(); }
};

}  // namespace platform
