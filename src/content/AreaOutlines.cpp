/*
 * Gathers box colliders from the fighters' child trees and, while shown, redraws the active ones
 * each late frame as four thin polygons apiece. Collect fills the list that OnLateFrame reads, and
 * Toggle flips the flag that gates the drawing. OnCreate has to make the shape renderer first; it
 * and the colliders are looked up through their Refs at each use, and a null one is skipped.
 */
#include "content/AreaOutlines.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ShapeRenderer.h"

namespace {

constexpr platform::Color kHitColor = platform::Color::Hex(0xFF4A3A, 0.9f);
constexpr platform::Color kParryColor = platform::Color::Hex(0xF0CB62, 0.9f);
constexpr platform::Color kDodgeColor = platform::Color::Hex(0x5EE08A, 0.9f);

// Parry is tested first, so a name holding both words counts as parry. The match is
// case-sensitive, and a name with none of these words becomes a hit area.
AreaOutlines::Kind KindOf(std::string_view name) {
    if (name.find("parry") != std::string_view::npos) return AreaOutlines::Kind::parry;
    if (name.find("Dodge") != std::string_view::npos || name.find("dodge") != std::string_view::npos)
        return AreaOutlines::Kind::dodge;
    return AreaOutlines::Kind::hit;
}

// Walks depth-first and descends through children on other layers too, so an area nested deep in
// the tree is still found. The starting object itself is not tested.
void CollectFrom(platform::Object& o, int layer, std::vector<AreaOutlines::Area>& out) {
    for (platform::Object* child : o.children()) {
        if (child->layer == layer) {
            if (auto* box = child->GetComponent<platform::BoxCollider>())
                out.push_back({box, KindOf(child->name)});
        }
        CollectFrom(*child, layer, out);
    }
}

}  // namespace

void AreaOutlines::OnCreate() {
    shape_ = &object().AddComponent<platform::ShapeRenderer>();
    shape_->sortingOrder = 40;  // over the fighters
}

// Appends without looking for duplicates: call it once per fighter, or that fighter's areas are
// drawn and counted twice.
void AreaOutlines::Collect(platform::Object& fighter, int areaLayer) {
    CollectFrom(fighter, areaLayer, areas_);
}

void AreaOutlines::Toggle() {
    shown = !shown;
    // Hiding must clear here, because OnLateFrame returns early while hidden and would leave the
    // last outlines standing.
    if (!shown) {
        if (platform::ShapeRenderer* shape = shape_.Get()) shape->Clear();
        drawn_ = 0;
    }
}

void AreaOutlines::OnLateFrame() {
    platform::ShapeRenderer* shape = shape_.Get();
    if (!shown || shape == nullptr) return;
    shape->Clear();
    drawn_ = 0;
    for (const Area& area : areas_) {
        const platform::BoxCollider* box = area.box.Get();
        // A disabled area is skipped for this frame but stays in the list, so it shows again once
        // it is active.
        if (box == nullptr || !box->enabled() || !box->object().activeInHierarchy()) continue;
        Outline(*shape, *box, area.kind);
        ++drawn_;
    }
}

void AreaOutlines::Outline(platform::ShapeRenderer& shape, const platform::BoxCollider& box, Kind kind) {
    const platform::Color color = kind == Kind::hit     ? kHitColor
                                  : kind == Kind::parry ? kParryColor
                                                        : kDodgeColor;
    // The box's corners in the world, and a thin band along each edge (inside the box, so that an
    // outline never reaches farther than the area does).
    const platform::Matrix2D toWorld = box.object().transform.LocalToWorld();
    // Corners are worked out in local space and then transformed, so the object's rotation and
    // scale carry over. Size {4, 2} with offset {1, 0} spans x -1 to 3 and y -1 to 1 locally.
    const platform::Vec2 h = box.size * 0.5f;
    const platform::Vec2 c = box.offset;
    const platform::Vec2 corners[4] = {
        toWorld.Apply({c.x - h.x, c.y - h.y}), toWorld.Apply({c.x + h.x, c.y - h.y}),
        toWorld.Apply({c.x + h.x, c.y + h.y}), toWorld.Apply({c.x - h.x, c.y + h.y})};
    const platform::Vec2 centre = toWorld.Apply(c);
    for (int i = 0; i < 4; ++i) {
        const platform::Vec2 a = corners[i], b = corners[(i + 1) % 4];
        // Moves a corner towards the centre by about 0.85, which on a square sets the inner edge
        // 0.6 from the outer one. The 0.001 floor prevents a division by zero when the box has no
        // size.
        const auto inward = [&](platform::Vec2 p) {
            const platform::Vec2 d = centre - p;
            const float length = std::max(0.001f, std::sqrt(d.x * d.x + d.y * d.y));
            return p + d * (kLineWidth * 1.41421f / length);
        };
        const platform::Vec2 band[4] = {a, b, inward(b), inward(a)};
        shape.AddPolygon(band, color);
    }
}
