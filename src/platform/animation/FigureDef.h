#pragma once
// The definition of a character's figure, shared by every instance: a skeleton of named bones,
// filled convex parts carried by the bones, and named poses.
//
// A bone's frame has +x along the bone. A bone sits at `restOffset` in its parent's frame (at the
// object's origin for a root bone) turned by `restAngle` degrees counter-clockwise, plus the pose's
// angle offset. Parts are convex point lists in their bone's frame; ellipses and capsules are
// turned into point lists when the file is loaded, so drawing is always a triangle fan.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct FigureBone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    float length = 0.0f;
    float restAngle = 0.0f;  // degrees, relative to the parent
    Vec2 restOffset{};       // in the parent's frame
};

struct FigurePart {
    int bone = 0;
    std::vector<Vec2> points;  // convex, in the bone's frame
    Color color;
    int sortingOffset = 0;  // added to the renderer's sorting order
};

// A value per channel: one angle offset (degrees) per bone, then the root translation x and y.
// `posed` marks the channels a pose or a clip actually drives; upper animation layers only
// override those.
struct FigurePose {
    std::vector<float> channels;
    std::vector<std::uint8_t> posed;

    void Resize(std::size_t boneCount);
    std::size_t boneCount() const { return channels.size() < 2 ? 0 : channels.size() - 2; }
    float angle(std::size_t bone) const { return channels[bone]; }
    Vec2 root() const { return {channels[channels.size() - 2], channels[channels.size() - 1]}; }
    void SetAngle(std::size_t bone, float degrees);
    void SetRoot(Vec2 offset);
    // Back to the rest pose, nothing posed.
    void Clear();
};

// out = a + (b - a) * t channel by channel; `out` must have the same size. Does not allocate.
void BlendPoses(const FigurePose& a, const FigurePose& b, float t, FigurePose& out);

class FigureDef {
  public:
    std::vector<FigureBone> bones;
    std::vector<FigurePart> parts;  // in drawing order (by sorting offset, then file order)
    std::vector<std::string> poseNames;
    std::vector<FigurePose> poses;

    int FindBone(std::string_view name) const;
    int FindPose(std::string_view name) const;
    std::size_t channelCount() const { return bones.size() + 2; }
    // A pose sized for this figure, at rest.
    FigurePose MakePose() const;
    std::size_t MaxPartPoints() const;
    // The same figure with every part in one colour (each part's own alpha kept): a silhouette that
    // moves with the same poses.
    FigureDef Silhouette(Color color) const;
};

}  // namespace platform
