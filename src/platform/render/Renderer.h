#pragma once
// The base of everything drawn: a component with a sorting order, its own colour (what animation
// clips and tweens drive through Tintable), the per-renderer overrides "_Color", "_BlurAmount", "_Flash",
// and a material that is shared until game code asks for a private copy.
//
// Enabled renderers sit in a registry (registration order, which is also the draw order among equal
// sorting orders); the render system asks each to Submit its triangles once per frame. Subclasses
// overriding OnEnable or OnDisable must call the Renderer versions.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Tintable.h"

namespace platform {

class TextCache;
class World;

// What a renderer draws into, for one frame.
struct DrawContext {
    DrawList& list;
    Vec2 frameSize;  // pixels
    const Camera& camera;
    TextCache* text = nullptr;  // nullptr when the frame has no text facility
};

// One copy of a renderer: the main copy, a faded blur copy, or the additive glow halo.
struct DrawPass {
    Color tint = Color::White();  // multiplies every colour
    Vec2 offset{};                // world units (pixels in screen space), added after the transform
    Color glowColor = Color::White();
    float glow = 0.0f;   // 0..1: how far colours are pulled towards glowColor
    float flash = 0.0f;  // 0..1: how far colours are pulled towards white, after the glow
    bool additive = false;

    Color Shade(Color c) const {
        Color out = c * tint;
        if (glow > 0.0f) {
            out.r += (glowColor.r - out.r) * glow;
            out.g += (glowColor.g - out.g) * glow;
            out.b += (glowColor.b - out.b) * glow;
        }
        if (flash > 0.0f) {
            out.r += (1.0f - out.r) * flash;
            out.g += (1.0f - out.g) * flash;
            out.b += (1.0f - out.b) * flash;
        }
        return out;
    }
    BlendMode Blend(BlendMode own) const { return additive ? BlendMode::Additive : own; }
};

class Renderer : public Component, public Tintable {
  public:
    ~Renderer() override;

    int sortingOrder = 0;
    // The renderer's own colour, multiplied into everything it draws.
    Color color = Color::White();

    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }

    // ---- Per-renderer overrides ("_Color", "_BlurAmount", "_Flash") ---------------------
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    Color overrideColor() const { return overrideColor_; }
    float blurAmount() const { return blurAmount_; }
    float flashAmount() const { return flashAmount_; }

    // ---- Materials -------------------------------------------------------------------------
    // The material shared with other renderers (the built-in default when none was given).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on first access and used from then on.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return ownsMaterial_; }

    // Appends this renderer's triangles (main copy, blur copies, glow) to the frame.
    void Submit(DrawContext& ctx);

    // Enabled renderers in registration order (destroyed or disabled ones are gone).
    static const std::vector<Renderer*>& Enabled();

  protected:
    // Draws one copy. Implementations Begin their own batch(es) at `sortingOrder`.
    virtual void Draw(DrawContext& ctx, const DrawPass& pass) = 0;
    // Lights, overlays and particles have no blur or charge glow.
    virtual bool TakesEffects() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    MaterialPropertyBlock block_;
    Color overrideColor_ = Color::White();
    float blurAmount_ = 0.0f;
    float flashAmount_ = 0.0f;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    bool registered_ = false;
};

// The colour of the charge glow for "_ColorMode" 0..3 (clamped).
Color ChargeGlowColor(int colorMode);

}  // namespace platform
