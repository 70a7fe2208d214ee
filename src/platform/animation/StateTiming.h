#pragma once
// A named moment of an animation state, as a fraction of one pass (0 at its start, 1 at its end):
// the moments at which the state's scripts end a move, close a window or clear a flag. They are
// authored with the animation in the controller file ("timings": {"end": 0.95}), so the feel of a
// move is tuned where its motion is, and a script asks for them by name.

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct StateTiming {
    std::string name;
    float fraction = 0.0f;
};

// The timing of that name among `timings`, or nullptr.
inline const StateTiming* FindStateTiming(std::span<const StateTiming> timings, std::string_view name) {
    for (const StateTiming& timing : timings) {
        if (timing.name == name) return &timing;
    }
    return nullptr;
}

}  // namespace platform
