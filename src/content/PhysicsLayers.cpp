/*
 * Builds a fighter's feet collider and switches off the layer pairs a battle must keep apart.
 */
#include "content/PhysicsLayers.h"

#include "platform/core/Object.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace content {

void AddFeet(platform::Object& fighter, platform::Vec2 bodySize) {
    platform::Object& feet = fighter.CreateChild("feet");
    feet.layer = kFeetLayer;
    auto& capsule = feet.AddComponent<platform::CapsuleCollider>();
    capsule.size = {bodySize.x * 0.8f, bodySize.y};
    // Raised by half its height, so the capsule's bottom sits at the child's origin: height 20
    // centres it at 10.
    capsule.offset = {0.0f, bodySize.y * 0.5f};
    capsule.friction = 0.0f;
}

void SetBattleLayers(platform::PhysicsWorld& physics) {
    physics.SetLayerCollision(kAreaLayer, kGroundLayer, false);
    physics.SetLayerCollision(kAreaLayer, kArenaBoundsLayer, false);
    // The feet layer itself is listed, so two fighters' feet pass through each other; the ground
    // pair keeps its setting.
    for (int other : {kArenaBoundsLayer, kFighterLayer, kAreaLayer, kFeetLayer}) {
        physics.SetLayerCollision(kFeetLayer, other, false);
    }
}

}  // namespace content
