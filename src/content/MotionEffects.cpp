#include "content/MotionEffects.h"

#include <memory>
#include <string>

#include "effects/AlphaController.h"
#include "effects/AvatarSmog.h"
#include "effects/ShadowEffect.h"
#include "effects/SpriteBlurController.h"
#include "effects/WeaponShadow.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/BoneSprite.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace content {

namespace fighter_looks {
using platform::Color;
// The staff of the destined one: gold that burns white as it trails; the after-image of a perfect
// dodge is a pale azure spirit, the smog of a spell a warm cloud.
const FighterEffectsLook kPlayer{
    "staff", Color::Hex(0xFFE29A, 0.9f), 0.3f, 1.6f, 0.35f, 0.12f, 0.25f, Color::Hex(0x9FD8FF, 0.7f),
    0.45f,   Color::Hex(0xF0E6D2, 0.7f), 16.0f};
// GuangZhi's burning glaive leaves embers; his after-image is a smouldering red.
const FighterEffectsLook kGuangZhi{
    "glaive", Color::Hex(0xFF8A3C, 0.85f), 0.3f, 1.8f, 0.4f, 0.12f, 0.25f, Color::Hex(0xE0552B, 0.6f),
    0.4f,     Color::Hex(0x8A7A70, 0.6f),  16.0f};
// The Tiger Vanguard's saber flashes steel; his dust is the ravine's wet grey.
const FighterEffectsLook kTigerPioneer{
    "saber", Color::Hex(0xE8E4D8, 0.8f), 0.3f, 2.0f, 0.4f, 0.12f, 0.25f, Color::Hex(0xF2B44A, 0.55f),
    0.4f,    Color::Hex(0xC8D4D0, 0.6f), 18.0f};
// DaSheng's stone staff trails pale gold; his blows raise stone dust.
const FighterEffectsLook kDaSheng{
    "staff", Color::Hex(0xF0E2A8, 0.8f),  0.3f, 1.8f, 0.4f, 0.12f, 0.25f, Color::Hex(0xFFE08A, 0.55f),
    0.45f,   Color::Hex(0xC8B898, 0.65f), 18.0f};
// The temple's adept: jade.
const FighterEffectsLook kTaros{
    "staff", Color::Hex(0x9FE8C0, 0.8f), 0.3f, 1.4f, 0.4f, 0.12f, 0.25f, Color::Hex(0x7FD6A8, 0.55f),
    0.4f,    Color::Hex(0xE0DACC, 0.6f), 14.0f};
}  // namespace fighter_looks

namespace {

// Fine enough that the weapon's edge stays crisp on a 1080p screen.
constexpr float kWeaponPixelsPerUnit = 12.0f;
// The after-image draws behind both fighters' figures (whose parts reach a few orders down).
constexpr int kAfterImageOrderBelow = 8;

// The weapon parts' highest drawing offset on the figure: the ghosts go just under it.
int WeaponOrder(const platform::FigureDef* definition, std::string_view bone) {
    if (definition == nullptr) return 0;
    const int index = definition->FindBone(bone);
    int order = 0;
    for (const platform::FigurePart& part : definition->parts) {
        if (part.bone == index) order = std::max(order, part.sortingOffset);
    }
    return order;
}

void SetUpSmog(platform::ParticleSystem& smog, const FighterEffectsLook& look) {
    platform::ParticleSettings& s = smog.settings;
    s.duration = 0.6f;
    s.bursts = {{0.0f, 30}};
    s.maxParticles = 64;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.0f;
    s.speedMin = 10.0f;
    s.speedMax = 28.0f;
    s.directionDegrees = 90.0f;
    s.spreadDegrees = 200.0f;  // out along the ground and up
    s.emitRadius = 5.0f;
    s.gravity = {0.0f, 6.0f};  // smog drifts up
    s.drag = 3.0f;
    s.startSize = look.smogSize * 0.45f;
    s.endSize = look.smogSize;
    s.startColor = look.smogColor;
    s.endColor = look.smogColor.WithAlpha(0.0f);
    s.seed = 0x5106'0000'0001ull;
}

}  // namespace

FighterEffects AddFighterEffects(platform::Object& root, platform::FigureRenderer& figure,
                                 const FighterEffectsLook& look, std::string_view name) {
    const std::shared_ptr<const platform::FigureDef>& definition = figure.figure.sharedDefinition();

    // The weapon's bone and its picture.
    platform::Object& weapon = root.CreateChild("weaponTrail");
    auto& follower = weapon.AddComponent<platform::BoneFollower>();
    follower.Follow(figure, look.weaponBone);
    // The trail brings it onto the bone as each ghost is made; nothing else reads it.
    follower.SetEnabled(false);
    auto& weaponVisual = weapon.AddComponent<platform::SpriteRenderer>();
    if (definition)
        weaponVisual.sprite = platform::MakeBoneSprite(*definition, look.weaponBone, kWeaponPixelsPerUnit);
    weaponVisual.color = look.trailTint;
    weaponVisual.sortingOrder = figure.sortingOrder + WeaponOrder(definition.get(), look.weaponBone);
    weaponVisual.SetEnabled(false);  // the figure draws the weapon itself

    auto& trail = root.AddComponent<WeaponShadow>();
    trail.weaponBone = &weapon;
    trail.weaponVisual = &weaponVisual;
    trail.fadeDuration = look.trailFadeSeconds;

    auto& blur = root.AddComponent<SpriteBlurController>();
    blur.blurStrength = look.blurStrength;

    auto& dim = root.AddComponent<AlphaController>();
    dim.minAlpha = look.dimAlpha;
    dim.fadeDuration = look.dimSeconds;
    dim.RestoreFadeDuration = look.restoreSeconds;

    platform::Object& smogObject = root.CreateChild("smog");
    smogObject.transform.localPosition = {0.0f, 2.0f};
    auto& particles = smogObject.AddComponent<platform::ParticleSystem>();
    SetUpSmog(particles, look);
    particles.sortingOrder = figure.sortingOrder + 9;  // the puff wraps the fighter's feet
    auto& smog = smogObject.AddComponent<AvatarSmog>();

    platform::Object& afterImageObject =
        root.world().CreateObject(std::string(name) + std::string("AfterImage"));
    auto& silhouette = afterImageObject.AddComponent<platform::FigureRenderer>(
        definition ? std::make_shared<platform::FigureDef>(definition->Silhouette(look.afterImageColor))
                   : nullptr);
    silhouette.sortingOrder = figure.sortingOrder - kAfterImageOrderBelow;
    auto& afterImage = afterImageObject.AddComponent<ShadowEffect>();
    afterImage.fadeDuration = look.afterImageSeconds;
    afterImageObject.SetActive(false);

    if (auto* animator = root.GetComponent<platform::Animator>()) {
        platform::Transform* at = &root.transform;
        animator->AddEventHandler(kAfterImageEvent, afterImage,
                                  std::function<void()>([&afterImage, at] { afterImage.SetUp(*at); }));
    }
    return {trail, blur, dim, afterImage, smog};
}

}  // namespace content
