#pragma once
// One event of a clip as a handler receives it. An integer argument is also given as a float, so
// a handler reading floatParameter works either way.

#include <string_view>

namespace platform {

struct AnimationEvent {
    std::string_view name;
    std::string_view clip;
    float time = 0.0f;  // seconds into the clip
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string_view stringParameter;
};

}  // namespace platform
