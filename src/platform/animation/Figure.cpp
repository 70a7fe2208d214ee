/*
 * Poses a skeleton and draws its parts as triangle fans. Setting a definition sizes the pose and
 * the matrix cache together, and the other methods index both by bone number. Each frame,
 * ComputeBones turns the current pose into world matrices, then Draw and BoneTip read those
 * matrices without checking that they are fresh. A pose changed after ComputeBones therefore shows
 * only after the next call.
 */
#include "platform/animation/Figure.h"

namespace platform {

void Figure::SetDefinition(std::shared_ptr<const FigureDef> definition) {
    definition_ = std::move(definition);
    if (definition_) {
        pose_ = definition_->MakePose();
        boneWorld_.assign(definition_->bones.size(), Matrix2D{});
    } else {
        pose_ = FigurePose{};
        boneWorld_.clear();
    }
}

bool Figure::SetNamedPose(std::string_view name) {
    if (!definition_) return false;
    int index = definition_->FindPose(name);
    if (index < 0) return false;
    // Replaces the whole pose, root offset and posed marks included, so angles set earlier do not
    // survive.
    pose_ = definition_->poses[static_cast<std::size_t>(index)];
    return true;
}

void Figure::ComputeBones(const Matrix2D& objectToWorld) const {
    if (!definition_) return;
    const auto& bones = definition_->bones;
    const Vec2 rootOffset = pose_.root();
    // A single forward pass is enough because a parent comes before its children in the list; a
    // child placed earlier would multiply by its parent's matrix from the previous call.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const FigureBone& bone = bones[i];
        const float angle = bone.restAngle + pose_.angle(i);
        if (bone.parent < 0) {
            // The pose's root translation goes to root bones only; children inherit it through
            // their parent's matrix.
            boneWorld_[i] = objectToWorld * Matrix2D::TRS(bone.restOffset + rootOffset, angle, {1.0f, 1.0f});
        } else {
            boneWorld_[i] = boneWorld_[static_cast<std::size_t>(bone.parent)] *
                            Matrix2D::TRS(bone.restOffset, angle, {1.0f, 1.0f});
        }
    }
}

// Recurses up to the root, so the cost grows with the bone's depth. It needs a definition and a
// valid index, and checks neither.
Matrix2D Figure::BoneInObject(std::size_t bone) const {
    const FigureBone& b = definition_->bones[bone];
    const float angle = b.restAngle + pose_.angle(bone);
    if (b.parent < 0) return Matrix2D::TRS(b.restOffset + pose_.root(), angle, {1.0f, 1.0f});
    return BoneInObject(static_cast<std::size_t>(b.parent)) *
           Matrix2D::TRS(b.restOffset, angle, {1.0f, 1.0f});
}

Vec2 Figure::BoneTip(std::size_t bone) const {
    return boneWorld_[bone].Apply({definition_->bones[bone].length, 0.0f});
}

void Figure::Draw(DrawList& list, int sortingOrder, const DrawPass& pass) const {
    if (!definition_) return;
    bool first = true;
    int currentOffset = 0;
    for (const FigurePart& part : definition_->parts) {
        if (part.points.size() < 3) continue;
        // `first` forces a batch even when the first drawn part has offset 0, which equals the
        // initial `currentOffset`. Offsets 0, 0, 1 open two batches.
        if (first || part.sortingOffset != currentOffset) {
            list.Begin(sortingOrder + part.sortingOffset, DrawSpace::World, pass.Blend(BlendMode::Alpha));
            currentOffset = part.sortingOffset;
            first = false;
        }
        const Matrix2D& m = boneWorld_[static_cast<std::size_t>(part.bone)];
        const Color color = pass.Shade(part.color);
        const Vertex origin{m.Apply(part.points[0]) + pass.offset, color, {}};
        Vertex previous{m.Apply(part.points[1]) + pass.offset, color, {}};
        // Fans out from point 0: five points give the triangles 0-1-2, 0-2-3 and 0-3-4, which
        // cover the shape only if it is convex.
        for (std::size_t i = 2; i < part.points.size(); ++i) {
            Vertex next{m.Apply(part.points[i]) + pass.offset, color, {}};
            list.AddTriangle(origin, previous, next);
            previous = next;
        }
    }
}

}  // namespace platform
