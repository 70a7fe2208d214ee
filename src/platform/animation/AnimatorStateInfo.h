#pragma once
// What an animator tells about the state a layer is in: its name (and a hash of it for cheap
// comparisons), how far it has played, how long a pass is and the named fractions of a pass its
// scripts act at.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/animation/StateTiming.h"

namespace platform {

// FNV-1a over the name: the same value every run, so game code may keep it in a constant.
constexpr std::uint32_t AnimatorNameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

struct AnimatorStateInfo {
    int layer = 0;
    int stateIndex = -1;  // index within the layer; -1 when there is no such state
    std::uint32_t nameHash = 0;
    std::string_view name;
    // Unwrapped: 1.7 means 70 % into the second pass. A state that does not loop keeps counting
    // past 1 while it holds its last frame.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass at speed 1
    float speed = 1.0f;
    bool loop = false;
    std::span<const StateTiming> timings;  // the state's own, from the controller file

    bool IsValid() const { return stateIndex >= 0; }
    bool IsName(std::string_view stateName) const { return stateIndex >= 0 && stateName == name; }
    bool IsName(std::uint32_t hash) const { return stateIndex >= 0 && hash == nameHash; }
    // The progress within the current pass, 0 at its start and approaching 1 at its end.
    float WrappedTime() const;
    // The state's fraction of this name. A state without it answers 1, a moment the progress within
    // a pass never reaches; the loader refuses a file whose state lacks a fraction one of its
    // scripts declares, so a loaded controller never answers that.
    float Timing(std::string_view timingName) const;
};

}  // namespace platform
