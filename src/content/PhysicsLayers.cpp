#include "content/PhysicsLayers.h"

#include "platform/physics/PhysicsWorld.h"

namespace content {

void SetBattleLayers(platform::PhysicsWorld& physics) {
    physics.SetLayerCollision(kAreaLayer, kGroundLayer, false);
    physics.SetLayerCollision(kAreaLayer, kArenaBoundsLayer, false);
}

}  // namespace content
