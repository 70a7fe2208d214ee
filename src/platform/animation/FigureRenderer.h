#pragma once
// Draws the figure of its object: a Renderer (sorting order, colour, "_Color", "_BlurAmount", the
// charge glow) whose triangles are the figure's parts, placed by the object's world transform (a
// negative horizontal scale mirrors the figure). The animator on the same object poses it each
// frame; clips may key its colour through Tintable (track path ".").

#include <memory>

#include "platform/animation/Figure.h"
#include "platform/render/Renderer.h"

namespace platform {

class FigureRenderer : public Renderer {
  public:
    FigureRenderer() = default;
    explicit FigureRenderer(std::shared_ptr<const FigureDef> definition) : figure(std::move(definition)) {}

    Figure figure;

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;
};

}  // namespace platform
