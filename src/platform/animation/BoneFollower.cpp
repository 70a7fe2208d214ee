/*
 * Binds an object to a bone by index and, when snapped, writes that bone's pose into the local
 * transform. Follow has to succeed first, since Snap returns early while the figure or bone is
 * unset.
 */
#include "platform/animation/BoneFollower.h"

#include <cmath>

#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"

namespace platform {

bool BoneFollower::Follow(FigureRenderer& renderer, std::string_view boneName) {
    figure = &renderer;
    const FigureDef* definition = renderer.figure.definition();
    bone = definition != nullptr ? definition->FindBone(boneName) : -1;
    return bone >= 0;
}

void BoneFollower::Snap() {
    const FigureRenderer* renderer = figure.Get();
    if (renderer == nullptr || bone < 0) return;
    const FigureDef* definition = renderer->figure.definition();
    if (definition == nullptr || static_cast<std::size_t>(bone) >= definition->bones.size()) return;
    const Matrix2D m = renderer->figure.BoneInObject(static_cast<std::size_t>(bone));
    Transform& t = transform();
    t.localPosition = {m.tx, m.ty};
    // The direction of the matrix's x axis in degrees: a = 0, b = 1 gives 90.
    t.localRotation = std::atan2(m.b, m.a) / kDegToRad;
    t.localScale = {1.0f, 1.0f};
}

}  // namespace platform
