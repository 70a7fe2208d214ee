/*
 * Refreshes the ground and wall flags once a frame by looking for a `groundLayer` collider in a
 * circle at each offset, so between frames readers see the result of the last probe.
 */
#include "player/PhysicsCheck.h"

#include "platform/core/Object.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

void PhysicsCheck::OnCreate() {
    coll = GetComponent<platform::CapsuleCollider>();
}

void PhysicsCheck::OnFrame() {
    Check();
}

void PhysicsCheck::Check() {
    isGround = Touches(bottomOffset);
    touchLeftWall = Touches(leftOffset);
    touchRightWall = Touches(rightOffset);
}

bool PhysicsCheck::Touches(platform::Vec2 offset) const {
    return platform::Physics::OverlapCircle(transform().position() + offset, checkRadius, groundLayer) !=
           nullptr;
}
