/*
 * Refreshes the bone matrices from the object's transform just before drawing, so the figure
 * follows this frame's pose.
 */
#include "platform/animation/FigureRenderer.h"

#include "platform/core/Object.h"

namespace platform {

void FigureRenderer::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (figure.definition() == nullptr) return;
    figure.ComputeBones(transform().LocalToWorld());
    figure.Draw(ctx.list, sortingOrder, pass);
}

}  // namespace platform
