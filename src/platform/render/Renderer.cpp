/*
 * Keeps the list of enabled renderers and turns each renderer's colour, property block and
 * material into draw passes. OnEnable and OnDisable maintain the list that Enabled hands out.
 * Submit calls Draw for the blur copies, then the main shape, then the halo. Property block values
 * are cached when set, while the charge is read from the material on each Submit.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Leaving only nulls a slot, so indices stay put during a loop over the list, which must then skip
// null entries.
struct Registry {
    std::vector<Renderer*> slots;  // nullptr where a renderer left
    bool dirty = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>();
    return material;
}

// Blur: faded copies around the main one, wider sideways, as fast swings smear.
struct BlurTap {
    float dx, dy, alpha;
};
constexpr BlurTap kBlurTaps[] = {{-1.0f, 0.0f, 0.22f},  {1.0f, 0.0f, 0.22f},    {-0.5f, 0.35f, 0.28f},
                                 {0.5f, -0.35f, 0.28f}, {-0.5f, -0.35f, 0.28f}, {0.5f, 0.35f, 0.28f}};

// The glow halo: additive copies a little outside the silhouette.
constexpr Vec2 kHaloTaps[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
constexpr float kHaloRadius = 1.0f;       // world units at full charge
constexpr float kHaloAlpha = 0.12f;       // per copy; four copies overlap inside
constexpr float kGlowColourShare = 0.6f;  // how far a full charge pulls the colours

}  // namespace

Color ChargeGlowColor(int colorMode) {
    static constexpr Color kModes[] = {Color::Hex(0xFFD86B), Color::Hex(0xFF7A2E), Color::Hex(0x6FD3FF),
                                       Color::Hex(0xF2E8FF)};
    // Modes outside the table take its nearest end: -1 gives the first colour, 7 the last.
    return kModes[std::clamp(colorMode, 0, 3)];
}

// Properties absent from the block fall back to white, no blur and no flash, so an empty block
// clears earlier overrides.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    overrideColor_ = block_.GetColor(material::kColor, Color::White());
    blurAmount_ = std::max(0.0f, block_.GetFloat(material::kBlurAmount, 0.0f));
    flashAmount_ = Clamp01(block_.GetFloat(material::kFlash, 0.0f));
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next GetMaterial clone again instead of changing a material that others may share.
    ownsMaterial_ = false;
}

Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        material_ = sharedMaterial()->Clone();
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::Submit(DrawContext& ctx) {
    DrawPass main;
    main.tint = color * overrideColor_;
    if (main.tint.a <= 0.0f) return;
    if (TakesEffects()) main.flash = flashAmount_;

    float charge = 0.0f;
    // Tests `material_` itself, so a renderer on the default material never glows.
    if (material_ && TakesEffects() && material_->IsKeywordEnabled(material::kEnableEffect)) {
        charge = Clamp01(material_->GetFloat(material::kChargeProgress, 0.0f));
        main.glowColor =
            ChargeGlowColor(static_cast<int>(std::lround(material_->GetFloat(material::kColorMode, 0.0f))));
        main.glow = charge * kGlowColourShare;
    }

    if (blurAmount_ > 0.0f && TakesEffects()) {
        for (const BlurTap& tap : kBlurTaps) {
            DrawPass copy = main;
            // At tint alpha 0.5, a 0.22 tap draws at 0.11.
            copy.tint.a *= tap.alpha;
            copy.offset = {tap.dx * blurAmount_, tap.dy * blurAmount_};
            Draw(ctx, copy);
        }
    }
    Draw(ctx, main);

    if (charge > 0.0f) {
        for (Vec2 tap : kHaloTaps) {
            DrawPass halo = main;
            halo.additive = true;
            halo.glow = 1.0f;
            // At charge 0.5 each copy has 0.06 of the tint's alpha and sits 0.5 units out.
            halo.tint.a *= kHaloAlpha * charge;
            halo.offset = tap * (kHaloRadius * charge);
            Draw(ctx, halo);
        }
    }
}

const std::vector<Renderer*>& Renderer::Enabled() {
    Registry& r = TheRegistry();
    if (r.dirty) {
        // Moves later entries down but keeps their order, so don't call this inside a loop over an
        // earlier result.
        std::erase(r.slots, nullptr);
        r.dirty = false;
    }
    return r.slots;
}

Renderer::~Renderer() {
    // Removes the pointer before it dangles; the qualified name states that no derived override
    // runs here.
    Renderer::OnDisable();
}

void Renderer::OnEnable() {
    // A second entry would outlive OnDisable, which clears only the first match.
    if (registered_) return;
    TheRegistry().slots.push_back(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    if (!registered_) return;
    Registry& r = TheRegistry();
    auto it = std::find(r.slots.begin(), r.slots.end(), this);
    if (it != r.slots.end()) {
        *it = nullptr;
        r.dirty = true;
    }
    registered_ = false;
}

}  // namespace platform
