#include "platform/core/Transform.h"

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

}  // namespace platform
