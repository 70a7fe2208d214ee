/*
 * Works out world-space values by walking from an object up through its parents on every call;
 * nothing is cached, so a changed ancestor shows at once. Positions go through full matrices,
 * while lossyScale and rotation just multiply or add the local values.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/Object.h"

namespace platform {

Matrix2D Transform::LocalToWorld() const {
    Matrix2D m = LocalMatrix();
    for (const Object* p = owner_.parent(); p != nullptr; p = p->parent())
        m = p->transform.LocalMatrix() * m;
    return m;
}

void Transform::SetPosition(Vec2 world) {
    const Object* parent = owner_.parent();
    // A root has no parent, so its local position is the world one.
    localPosition = parent ? parent->transform.WorldToLocal().Apply(world) : world;
}

Vec2 Transform::lossyScale() const {
    Vec2 s = localScale;
    for (const Object* p = owner_.parent(); p != nullptr; p = p->parent()) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
    }
    return s;
}

float Transform::rotation() const {
    float r = localRotation;
    for (const Object* p = owner_.parent(); p != nullptr; p = p->parent())
        r += p->transform.localRotation;
    return r;
}

WorldPose Transform::ReadWorldPose() const {
    const Matrix2D m = LocalToWorld();
    // The vertical axis carries the turn; the determinant's sign says whether the horizontal one
    // was mirrored.
    WorldPose pose;
    pose.position = {m.tx, m.ty};
    // With c = -1 and d = 0 this is atan2(1, 0), a turn of 90 degrees.
    pose.rotation = std::atan2(-m.c, m.d) / kDegToRad;
    const float sy = std::hypot(m.c, m.d);
    const float sx = std::hypot(m.a, m.b);
    pose.scale = {m.Determinant() < 0.0f ? -sx : sx, sy};
    return pose;
}

}  // namespace platform
