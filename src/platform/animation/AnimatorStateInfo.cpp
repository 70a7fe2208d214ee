/*
 * Splits a state's unwrapped time into progress within the pass, 1.7 giving 0.7, and looks up
 * named fractions through FindStateTiming.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include <cmath>

namespace platform {

float AnimatorStateInfo::WrappedTime() const {
    float wrapped = normalizedTime - std::floor(normalizedTime);
    return wrapped < 0.0f ? 0.0f : wrapped;
}

float AnimatorStateInfo::Timing(std::string_view timingName) const {
    const StateTiming* timing = FindStateTiming(timings, timingName);
    return timing != nullptr ? timing->fraction : 1.0f;
}

}  // namespace platform
