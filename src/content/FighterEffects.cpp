/*
 * Puts wave launchers, glow lights, the parry tip and the freeze talisman on fighters and ties
 * them to the combat record. Lights are made by LightAt as children of the fighter, and the
 * component that drives each one is added to the light's own object. Waves are stored as templates
 * that draw a wave when called, while the talisman is built at once and then shown or hidden by
 * record events.
 */
#include "content/FighterEffects.h"

#include "effects/BladeQi.h"
#include "effects/DingEffect.h"
#include "effects/EffectManager.h"
#include "effects/MultiAttack.h"
#include "effects/MultiAttack2.h"
#include "effects/ParryLight.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Light2D.h"
#include "player/Data.h"

namespace content {
namespace {

using platform::Object;

EffectManager::BladeTemplate WaveTemplate(const BladeWaveArt* art) {
    // An empty template marks a slot without a wave, such as DaSheng's third.
    if (art == nullptr) return {};
    // The closure copies the pointer, not the art, so the art must outlive the launcher. The
    // constants in blade_waves do, since they last as long as the program.
    return [art](Object& wave) {
        DrawBladeWave(wave, *art);
        wave.AddComponent<BladeQi>();
    };
}

platform::Light2D& LightAt(Object& fighter, const char* name, platform::Vec2 at, platform::Color color,
                           float radius) {
    Object& o = fighter.CreateChild(name);
    o.transform.localPosition = at;
    auto& light = o.AddComponent<platform::Light2D>();
    light.lightColor = color;
    light.radius = radius;
    // Lights start dark; AddParryTip then sets an intensity of its own.
    light.intensity = 0.0f;
    return light;
}

}  // namespace

EffectManager& AddBladeLauncher(Object& fighter, platform::Vec2 launchPoint, const BladeWaveSet& waves) {
    Object& point = fighter.CreateChild("bladePoint");
    point.transform.localPosition = launchPoint;
    auto& launcher = fighter.AddComponent<EffectManager>();
    launcher.bladePoint = &point;
    // The set counts from 0 and the launcher's slots from 1.
    launcher.blade1 = WaveTemplate(waves[0]);
    launcher.blade2 = WaveTemplate(waves[1]);
    launcher.blade3 = WaveTemplate(waves[2]);
    return launcher;
}

MultiAttack& AddAttackAura(Object& fighter, platform::Vec2 at, platform::Color color) {
    platform::Light2D& light = LightAt(fighter, "attackAura", at, color, effect_lights::kAuraRadius);
    light.sortingOrder = kAuraOrder;
    return light.object().AddComponent<MultiAttack>();
}

MultiAttack2& AddAttackGlint(Object& fighter, platform::Vec2 at, platform::Color color) {
    platform::Light2D& light = LightAt(fighter, "attackGlow", at, color, effect_lights::kStaffGlowRadius);
    return light.object().AddComponent<MultiAttack2>();
}

void AddParryTip(Object& fighter, Data& data, platform::Vec2 at) {
    platform::Light2D& tip =
        LightAt(fighter, "parryTip", at, effect_lights::kParryTip, effect_lights::kParryTipRadius);
    tip.intensity = effect_lights::kParryTipIntensity;
    auto& parryLight = tip.object().AddComponent<ParryLight>();
    parryLight.lightTip = &tip;
    data.OnParry.AddListener(&parryLight, &ParryLight::ActivateParryLight);
}

DingEffect& AddDingMarker(Data& data, platform::Vec2 offset) {
    // The marker is an object of its own, not a child of the fighter. As a child it would take on
    // the fighter's mirrored scale, and its glyph would read backwards.
    Object& marker =
        platform::World::Current().Instantiate([](Object& o) { DrawDingTalisman(o); }, nullptr, "dingMarker");
    auto& ding = marker.AddComponent<DingEffect>();
    ding.Offset = offset;
    data.OnFrozen.AddListener(&ding, &DingEffect::ShowDing);
    data.BreakFrozen.AddListener(&ding, &DingEffect::HideDing);
    // Death needs its own listener, as a fighter may die while still frozen.
    data.OnDie.AddListener(&ding, &DingEffect::HideDing);
    return ding;
}

// The two measures differ: launchPoint is in the fighter's own space and follows its scale, while
// markerHeight is in world units and must be scaled by the caller, as DaSheng does with 32 *
// bossScale.
void AddEnemyEffects(Object& fighter, Data& data, const EnemyEffectsLook& look) {
    AddBladeLauncher(fighter, look.launchPoint, look.waves);
    AddDingMarker(data, {0.0f, look.markerHeight});
}

}  // namespace content
