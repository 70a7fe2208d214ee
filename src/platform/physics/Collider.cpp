/*
 * Carries a collider in and out of the Box2D simulation. Join picks a carrier body, takes a
 * serial, registers and calls RebuildFixtures, which asks the derived BuildShapes for pieces and
 * makes one fixture from each; Leave undoes this. A serial other than zero marks a collider as
 * taking part, so a repeated Join or Leave does nothing. Before each step PhysicsWorld uses
 * ApplyFilter and SyncStaticBody to pick up changes of layer and position.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

Collider::~Collider() {
    // Normally gone by OnDisable already; this covers a world torn down in an unusual order.
    if (IsInSimulation()) Leave();
}

void Collider::OnEnable() {
    Join();
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Leave();
}

void Collider::Refresh() {
    if (IsInSimulation()) RebuildFixtures();
}

// The comparison is false for NaN too, so a size of 0.005 and a size of NaN both end up as 0.01.
float Collider::CheckedExtent(float extent) const {
    if (extent >= kMinShapeExtent) return extent;
    if (!warnedShape_) {
        Log::Warning("collider on \"{}\": size {} is too small or invalid; using {}", object().name, extent,
                     kMinShapeExtent);
        warnedShape_ = true;
    }
    return kMinShapeExtent;
}

void Collider::Join() {
    if (IsInSimulation()) return;
    if (physics_ == nullptr) physics_ = world().GetSystem<PhysicsWorld>();
    if (physics_ == nullptr) {
        Log::Warning("collider on \"{}\": no physics world, it takes no part", object().name);
        return;
    }
    Body* body = object().GetComponentInParent<Body>();
    b2Body* carrier = body != nullptr ? body->EnsureB2Body() : nullptr;
    if (carrier != nullptr) {
        body->PushTransformIfMoved();
        body_ = body;
        carrier_ = carrier;
        ownsCarrier_ = false;
        body->Attach(*this);
    } else {
        body_ = nullptr;
        staticPosition_ = transform().position();
        carrier_ = physics_->CreateStaticBody(staticPosition_);
        ownsCarrier_ = true;
    }
    // A fresh serial makes this collider's trigger overlaps count as new, because TriggerTracker
    // builds its keys from the two serials.
    serial_ = physics_->NextSerial();
    physics_->Register(*this);
    RebuildFixtures();
}

void Collider::Leave() {
    if (!IsInSimulation()) return;
    // Fixtures go while carrier_ is still set: destroying the b2Body first would free them and
    // leave fixtures_ dangling.
    DestroyFixtures();
    if (Body* body = body_) {
        body->Detach(*this);
        body->ApplyMass();
    } else if (ownsCarrier_ && carrier_ != nullptr && physics_ != nullptr) {
        physics_->DestroyB2Body(carrier_);
    }
    body_ = nullptr;
    carrier_ = nullptr;
    ownsCarrier_ = false;
    serial_ = 0;
    if (physics_ != nullptr) physics_->Unregister(*this);
}

void Collider::Reattach() {
    if (!IsInSimulation()) return;
    // Leave sets the serial to 0 and Join draws a new one. Putting the old one back keeps the
    // overlap key, so a pair with serials 5 and 9 that still touches gets OnTriggerStay, not a
    // second OnTriggerEnter.
    const std::uint32_t serial = serial_;
    Leave();
    if (IsDestroyed() || !IsActiveAndEnabled()) return;
    Join();
    if (IsInSimulation()) serial_ = serial;  // the same collider carries on: its overlaps go on
}

void Collider::DestroyFixtures() {
    if (carrier_ == nullptr) return;
    for (int i = 0; i < fixtureCount_; ++i)
        carrier_->DestroyFixture(fixtures_[i]);
    fixtures_.fill(nullptr);
    fixtureCount_ = 0;
}

void Collider::RebuildFixtures() {
    if (carrier_ == nullptr) return;
    DestroyFixtures();

    const Matrix2D world = transform().LocalToWorld();
    Matrix2D toBody;
    if (Body* body = body_) {
        toBody = body->FrameInverse() * world;
        builtBodyScale_ = body->transform().lossyScale();
    } else {
        // The static body has no rotation, so taking away its position is enough. With the body at
        // (3, 2), the world point (5, 2) becomes (2, 0); the object's rotation and scale stay in
        // toBody for BuildShapes.
        toBody = Matrix2D::TRS(-staticPosition_, 0.0f, {1.0f, 1.0f}) * world;
    }
    ShapeList shapes;
    BuildShapes(toBody, shapes);

    filteredLayer_ = EffectiveLayer();
    b2FixtureDef def;
    def.isSensor = isTrigger;
    def.density = isTrigger ? 0.0f : 1.0f;  // triggers add no mass
    def.friction = std::max(0.0f, friction);
    def.restitution = std::max(0.0f, bounciness);
    def.filter.categoryBits = static_cast<std::uint16_t>(LayerBit(filteredLayer_));
    def.filter.maskBits = physics_->layerCollisionMatrix().MaskFor(filteredLayer_);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);

    for (int i = 0; i < shapes.count; ++i) {
        const ShapePiece& piece = shapes.pieces[i];
        // CreateFixture clones the shape, so these locals need to live only until that call.
        b2PolygonShape box;
        b2CircleShape circle;
        if (piece.kind == ShapeKind::Box) {
            box.SetAsBox(piece.halfSize.x, piece.halfSize.y, ToB2(piece.center), piece.angle);
            def.shape = &box;
        } else {
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
        }
        fixtures_[fixtureCount_++] = carrier_->CreateFixture(&def);
    }
    if (Body* body = body_) body->ApplyMass();
}

// An invalid layer has no bit: LayerBit(20) is 0, and with empty filter bits the collider would
// touch nothing. Falling back to layer 0 keeps it taking part.
int Collider::EffectiveLayer() const {
    const int layer = object().layer;
    if (IsValidLayer(layer)) return layer;
    if (!warnedLayer_) {
        Log::Warning("collider on \"{}\": layer {} is outside 0..{}; using layer 0", object().name, layer,
                     kLayerCount - 1);
        warnedLayer_ = true;
    }
    return 0;
}

// Box2D lets two fixtures meet when each one's mask holds the other's category. Layer 3 gives the
// category 1 << 3 = 8, and the mask is that layer's row of the matrix.
void Collider::ApplyFilter() {
    filteredLayer_ = EffectiveLayer();
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(LayerBit(filteredLayer_));
    filter.maskBits = physics_->layerCollisionMatrix().MaskFor(filteredLayer_);
    for (int i = 0; i < fixtureCount_; ++i)
        fixtures_[i]->SetFilterData(filter);
    // Box2D pairs refiltered fixtures only after its next solve; placing the body where it is
    // makes the new pairs now, so the change counts from the next tick like any other.
    if (fixtureCount_ > 0) carrier_->SetTransform(carrier_->GetPosition(), carrier_->GetAngle());
}

void Collider::SyncStaticBody() {
    if (!ownsCarrier_ || carrier_ == nullptr) return;
    const Vec2 p = transform().position();
    if (p == staticPosition_) return;
    staticPosition_ = p;
    carrier_->SetTransform(ToB2(p), 0.0f);
}

}  // namespace platform
