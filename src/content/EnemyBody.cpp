/*
 * Builds the parts that enemy fighters share, so that a prefab adds only its own. BuildEnemyBody
 * turns a plan and a loaded animation into components on the root and returns references to the
 * three that prefabs go on to wire. EnemyHitArea and EnemyGlint then hang named children on that
 * root, both left inactive. Shared event channels are attached here by address.
 */
#include "content/EnemyBody.h"

#include <string>

#include "content/PhysicsLayers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light2D.h"
#include "player/Attack.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/PhysicsCheck.h"
#include "player/StrongAttack.h"
#include "shell/Channels.h"

namespace content {

platform::ControllerLoadResult LoadEnemyAnimation(std::string_view file, std::string_view who) {
    platform::ControllerLoadResult loaded = platform::ControllerLibrary::Shared().Load(file);
    // The error may be absent even when loading failed, so an empty text is logged in its place.
    if (!loaded)
        platform::Log::Warning("{}动画控制器加载失败: {}", who, loaded.error ? loaded.error->ToString() : "");
    return loaded;
}

EnemyBody BuildEnemyBody(platform::Object& o, const EnemyBodyPlan& plan,
                         const platform::ControllerLoadResult& loaded) {
    o.tag = std::string(combat_tags::kEnemy);
    o.layer = kFighterLayer;
    o.transform.localPosition = plan.position;
    // The negative x mirrors the children too, which is why their positions can be given as x
    // forward: at scale 1 an area centred at x = 24 lies 24 units to the left.
    o.transform.localScale = {-plan.scale, plan.scale};  // it enters facing the player

    auto& body = o.AddComponent<platform::Body>();
    body.SetFixedRotation(true);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.size = plan.bodySize;
    // Raises the box by half its height so that the origin is at the feet: a height of 36 gives an
    // offset of 18 and a box from 0 to 36.
    box.offset = {0.0f, plan.bodySize.y * 0.5f};
    box.friction = 0.0f;
    AddFeet(o, plan.bodySize);

    auto& data = o.AddComponent<Data>();
    data.newGameEvent = &channels::newGame.Get();
    data.invulnerableDuration = plan.invulnerableDuration;
    data.lightInvulnerableDuration = plan.lightInvulnerableDuration;
    data.frozeDuration = plan.frozeDuration;
    data.globelParryTime = plan.globelParryTime;

    auto& check = o.AddComponent<PhysicsCheck>();
    check.groundLayer = platform::LayerBit(kGroundLayer);

    // Without a controller both components are still added, the renderer with a null figure, so
    // later look-ups of them succeed.
    auto& animator = o.AddComponent<platform::Animator>(loaded.controller);
    o.AddComponent<platform::FigureRenderer>(loaded.controller ? loaded.controller->figure : nullptr)
        .sortingOrder = 10;
    return {data, check, animator};
}

Attack& EnemyHitArea(platform::Object& root, std::string_view name, const HitBox& hitBox, bool strong,
                     int damage) {
    platform::Object& area = root.CreateChild(std::string(name));
    area.layer = kAreaLayer;
    area.transform.localPosition = hitBox.center;
    auto& box = area.AddComponent<platform::BoxCollider>();
    box.size = hitBox.size;
    // A trigger reports overlaps without pushing the bodies it meets.
    box.isTrigger = true;
    auto& attack = area.AddComponent<Attack>();
    // Zero is a real value and is written; only a negative one keeps the default of Attack.
    if (damage >= 0) attack.Damage = damage;
    if (strong) area.AddComponent<StrongAttack>().cameraShakeEvent = &channels::cameraShake.Get();
    area.SetActive(false);
    return attack;
}

platform::Object& EnemyGlint(platform::Object& root, platform::Vec2 position, const GlintLook& look) {
    // Clips switch the glint on by this name, so a rename here must be matched in them.
    platform::Object& glint = root.CreateChild("glint");
    glint.transform.localPosition = position;
    auto& light = glint.AddComponent<platform::Light2D>();
    light.lightColor = look.color;
    light.radius = look.radius;
    light.intensity = look.intensity;
    glint.SetActive(false);
    return glint;
}

}  // namespace content
