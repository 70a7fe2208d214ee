#pragma once
// One posed instance of a figure: the current pose, the bones' world matrices and the drawing.
// Everything is sized when the definition is set, so posing and drawing never allocate.

#include <memory>
#include <vector>

#include "platform/animation/FigureDef.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace platform {

class Figure {
  public:
    Figure() = default;
    explicit Figure(std::shared_ptr<const FigureDef> definition) { SetDefinition(std::move(definition)); }

    void SetDefinition(std::shared_ptr<const FigureDef> definition);
    const FigureDef* definition() const { return definition_.get(); }
    const std::shared_ptr<const FigureDef>& sharedDefinition() const { return definition_; }

    FigurePose& pose() { return pose_; }
    const FigurePose& pose() const { return pose_; }
    // Copies a named pose of the definition; false if there is no such pose.
    bool SetNamedPose(std::string_view name);

    // Places the bones under `objectToWorld`. A negative horizontal scale in it mirrors the figure.
    void ComputeBones(const Matrix2D& objectToWorld) const;
    // Valid after ComputeBones: the bone's frame in world space, its joint and its tip.
    const Matrix2D& BoneWorld(std::size_t bone) const { return boneWorld_[bone]; }
    Vec2 BoneJoint(std::size_t bone) const { return boneWorld_[bone].Apply({}); }
    Vec2 BoneTip(std::size_t bone) const;

    // The bone's frame in the object's own space under the current pose, worked out on its own
    // (the world cache above is left alone).
    Matrix2D BoneInObject(std::size_t bone) const;

    // Adds the parts as triangles (after ComputeBones). Parts that share a sorting offset share a
    // batch at `sortingOrder` + offset; colours are shaded and offset by `pass`.
    void Draw(DrawList& list, int sortingOrder, const DrawPass& pass) const;

  private:
    std::shared_ptr<const FigureDef> definition_;
    FigurePose pose_;
    mutable std::vector<Matrix2D> boneWorld_;  // a cache refreshed by ComputeBones
};

}  // namespace platform
