/*
 * Holds the operations on poses and on the shared figure definition. Poses store one channel per
 * bone followed by two for the root, so bone indices from FindBone address channels directly.
 * MakePose gives a pose of the size that blending and drawing expect for this figure.
 */
#include "platform/animation/FigureDef.h"

#include <algorithm>

namespace platform {

void FigurePose::Resize(std::size_t boneCount) {
    // With 3 bones there are 5 channels: angles in 0 to 2, root x in 3 and root y in 4.
    channels.assign(boneCount + 2, 0.0f);
    posed.assign(boneCount + 2, 0);
}

void FigurePose::SetAngle(std::size_t bone, float degrees) {
    channels[bone] = degrees;
    posed[bone] = 1;
}

void FigurePose::SetRoot(Vec2 offset) {
    std::size_t n = channels.size();
    channels[n - 2] = offset.x;
    channels[n - 1] = offset.y;
    posed[n - 2] = posed[n - 1] = 1;
}

void FigurePose::Clear() {
    std::fill(channels.begin(), channels.end(), 0.0f);
    std::fill(posed.begin(), posed.end(), std::uint8_t{0});
}

void BlendPoses(const FigurePose& a, const FigurePose& b, float t, FigurePose& out) {
    // Stops at the shortest of the three poses, so a size mismatch leaves the remaining channels
    // of `out` as they were.
    const std::size_t n = std::min({a.channels.size(), b.channels.size(), out.channels.size()});
    for (std::size_t i = 0; i < n; ++i) {
        out.channels[i] = a.channels[i] + (b.channels[i] - a.channels[i]) * t;
        // A channel counts as posed if either input drives it, whatever `t` is, even at 0 or 1.
        out.posed[i] = static_cast<std::uint8_t>(a.posed[i] | b.posed[i]);
    }
}

int FigureDef::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int FigureDef::FindPose(std::string_view name) const {
    for (std::size_t i = 0; i < poseNames.size(); ++i) {
        if (poseNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

FigurePose FigureDef::MakePose() const {
    FigurePose pose;
    pose.Resize(bones.size());
    return pose;
}

std::size_t FigureDef::MaxPartPoints() const {
    std::size_t most = 0;
    for (const auto& part : parts)
        most = std::max(most, part.points.size());
    return most;
}

FigureDef FigureDef::Silhouette(Color color) const {
    FigureDef copy = *this;
    for (FigurePart& part : copy.parts)
        part.color = color.WithAlpha(color.a * part.color.a);
    return copy;
}

}  // namespace platform
