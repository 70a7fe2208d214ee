#pragma once
// A clip: a length, a loop flag and its tracks. Track targets and event names are indices into
// the controller's tables, resolved when the file is loaded.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct PoseKey {
    float time = 0.0f;
    int pose = 0;  // index into the figure's poses
};

// Times the target is switched on, as [start, end) windows in seconds, sorted.
struct ActivationTrack {
    int target = 0;
    std::vector<Vec2> windows;  // x = start, y = end
};

struct Vec2Key {
    float time = 0.0f;
    Vec2 value{};
};
struct Vec2Track {
    int target = 0;
    std::vector<Vec2Key> keys;
};

struct ColorKey {
    float time = 0.0f;
    Color value{};
};
struct ColorTrack {
    int target = 0;
    bool alphaOnly = false;  // writes only the alpha of the target's tint
    std::vector<ColorKey> keys;
};

struct ClipEvent {
    float time = 0.0f;
    int name = 0;  // index into the controller's event names
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<PoseKey> pose;
    std::vector<std::uint8_t> poseMask;  // figure channels that the pose keys drive
    std::vector<ActivationTrack> active;
    std::vector<Vec2Track> position;
    std::vector<Vec2Track> scale;
    std::vector<ColorTrack> color;
    std::vector<ClipEvent> events;  // sorted by time, file order among equal times
};

}  // namespace platform
