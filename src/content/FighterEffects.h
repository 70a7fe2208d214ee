#pragma once
// The hit and spell effects a fighter carries, put on by its prefab:
//
//   AddBladeLauncher(root, {8, 15}, {&waves::kPlayerSlash, &waves::kPlayerStand, nullptr});
//   AddAttackGlows(root, ...)      the light(s) that `reading` / `multiAttackEffect` drive
//   AddParryTip(root, data, ...)   the light tip that the record's OnParry switches
//   AddDingMarker(data, offset)    the talisman that the record's freeze shows and hides
//
// Each returns the component so that the prefab can wire the fighter's own event to it.

#include <array>

#include "content/EffectArt.h"
#include "platform/core/Math.h"

namespace platform {
class Object;
}
class Data;
class DingEffect;
class EffectManager;
class MultiAttack;
class MultiAttack2;

namespace content {

// The blade waves by launch index 1..3; nullptr where the fighter has none.
using BladeWaveSet = std::array<const BladeWaveArt*, 3>;

// The launcher on `fighter` (so that its clips' "ProduceBladeQi" reach it), launching from a
// point at `launchPoint` in the fighter's own space.
EffectManager& AddBladeLauncher(platform::Object& fighter, platform::Vec2 launchPoint,
                                const BladeWaveSet& waves);

// The broad glow: a light at `at` behind the fighter.
MultiAttack& AddAttackAura(platform::Object& fighter, platform::Vec2 at, platform::Color color);
// The faint glow: a small full-coloured light at `at`, over the fighter.
MultiAttack2& AddAttackGlint(platform::Object& fighter, platform::Vec2 at, platform::Color color);

// The parry light tip at `at`, wired to the record's OnParry.
void AddParryTip(platform::Object& fighter, Data& data, platform::Vec2 at);

// The talisman over the fighter whose record is `data`, `offset` above its feet; shown by its
// freeze, hidden when the freeze breaks or the fighter dies.
DingEffect& AddDingMarker(Data& data, platform::Vec2 offset);

// An enemy's share: its blade launcher and its ding marker `markerHeight` world units over its
// feet.
struct EnemyEffectsLook {
    platform::Vec2 launchPoint;
    BladeWaveSet waves;
    float markerHeight = 40.0f;
};
void AddEnemyEffects(platform::Object& fighter, Data& data, const EnemyEffectsLook& look);

}  // namespace content
