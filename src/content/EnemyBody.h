#pragma once
// The body every enemy fighter stands on — the three bosses and the sparring adept alike: the root
// tagged "Enemy" on the fighter layer, facing the player, with its body and body box, feet, combat
// record, ground probes, animator and figure, in that order. Each prefab adds what is its own after
// it (forces, rock solid, cues, the fighter's mind, its hit areas).
//
//   auto loaded = LoadEnemyAnimation(kGuangZhiAnimation, "广智");
//   EnemyBody body = BuildEnemyBody(o, EnemyBodyOf(t, options.position), loaded);

#include <string_view>

#include "platform/animation/ControllerLoader.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class Object;
}  // namespace platform
class Attack;
class Data;
class PhysicsCheck;

namespace content {

// A hit area: a trigger box in front of the fighter (x forward, y up from the feet).
struct HitBox {
    platform::Vec2 center;
    platform::Vec2 size;
};

struct EnemyBodyPlan {
    platform::Vec2 position;
    float scale = 1.0f;
    platform::Vec2 bodySize;
    float invulnerableDuration = 0.35f;
    float lightInvulnerableDuration = 0.12f;
    float frozeDuration = 3.0f;
    float globelParryTime = 0.3f;
};

// The body of a fighter's tuning (any tuning with these fields), placed at `position`.
template <class Tuning>
EnemyBodyPlan EnemyBodyOf(const Tuning& t, platform::Vec2 position, float scale) {
    return {position,
            scale,
            t.bodySize,
            t.invulnerableDuration,
            t.lightInvulnerableDuration,
            t.frozeDuration,
            t.globelParryTime};
}
template <class Tuning>
EnemyBodyPlan EnemyBodyOf(const Tuning& t, platform::Vec2 position) {
    return EnemyBodyOf(t, position, t.bossScale);
}

struct EnemyBody {
    Data& data;
    PhysicsCheck& check;
    platform::Animator& animator;
};

// The fighter's animation file; a warning naming the fighter (`who`) when it does not load, and
// the fighter is built without it.
platform::ControllerLoadResult LoadEnemyAnimation(std::string_view file, std::string_view who);

EnemyBody BuildEnemyBody(platform::Object& root, const EnemyBodyPlan& plan,
                         const platform::ControllerLoadResult& loaded);

// A hit area, off until a clip switches it on; a strong one shakes the camera when it lands.
// A damage below zero leaves the area's own.
Attack& EnemyHitArea(platform::Object& root, std::string_view name, const HitBox& hitBox, bool strong,
                     int damage = -1);

// The glint: a short flash of light on the weapon as a wind-up peaks, the moment a parry or a
// perfect dodge must begin. Off until a clip switches it on ("glint").
struct GlintLook {
    platform::Color color;
    float radius = 14.0f;
    float intensity = 1.6f;
};
platform::Object& EnemyGlint(platform::Object& root, platform::Vec2 position, const GlintLook& look);

}  // namespace content
