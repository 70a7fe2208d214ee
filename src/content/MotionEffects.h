#pragma once
// The look of a fighter in motion, the same five effects on every fighter, each with the fighter's
// own colours:
//   - the weapon's trail (WeaponShadow) while a swing cuts, its clips' "StartTrail"/"StopTrail";
//   - a blur pulse (SpriteBlurController) on the fastest moves, "TriggerBlur";
//   - the parry dim (AlphaController), raised by the fighter's combat record on a parry;
//   - an after-image (ShadowEffect) left where the fighter stood: the player's perfect dodge, and
//     the enemies' evades and dashes through their clips' "AfterImage";
//   - a puff of smog (AvatarSmog) as a spell is cast or a heavy blow comes down on the ground,
//     "SetUpAvatarSmog".
//
//   AddFighterEffects(root, figure, fighter_looks::kGuangZhi, "GuangZhi");
//
// The weapon's picture for the trail is painted once from the figure's weapon bone; a child
// "weaponTrail" follows that bone, and its sprite (not drawn itself: the figure draws the weapon)
// gives the ghosts their picture, tint and drawing order.

#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class FigureRenderer;
class Object;
}  // namespace platform
class AlphaController;
class AvatarSmog;
class ShadowEffect;
class SpriteBlurController;
class WeaponShadow;

namespace content {

struct FighterEffectsLook {
    std::string_view weaponBone;  // the figure's bone that carries the weapon
    platform::Color trailTint;    // the ghosts start in this colour and whiten as they fade
    float trailFadeSeconds = 0.3f;
    float blurStrength = 1.0f;  // world units of smear at the pulse's peak
    float dimAlpha = 0.35f;     // the parry dim
    float dimSeconds = 0.12f;
    float restoreSeconds = 0.25f;
    platform::Color afterImageColor;
    float afterImageSeconds = 0.45f;
    platform::Color smogColor;
    float smogSize = 8.0f;  // world units across at the end of a particle's life
};

namespace fighter_looks {
extern const FighterEffectsLook kPlayer;
extern const FighterEffectsLook kGuangZhi;
extern const FighterEffectsLook kTigerPioneer;
extern const FighterEffectsLook kDaSheng;
extern const FighterEffectsLook kTaros;
}  // namespace fighter_looks

// The clips' event for an after-image where the fighter stands now.
inline constexpr std::string_view kAfterImageEvent = "AfterImage";

struct FighterEffects {
    WeaponShadow& trail;
    SpriteBlurController& blur;
    AlphaController& dim;
    ShadowEffect& afterImage;
    AvatarSmog& smog;
};

// Adds the effects to a fighter's root while it is built, so that its combat record finds the dim
// on creation. The after-image is its own object at the scene's top level,
// named `name` + "AfterImage".
FighterEffects AddFighterEffects(platform::Object& root, platform::FigureRenderer& figure,
                                 const FighterEffectsLook& look, std::string_view name);

}  // namespace content
