#include "platform/animation/AnimatorStateInfo.h"

#include <cmath>

namespace platform {

float AnimatorStateInfo::WrappedTime() const {
    float wrapped = normalizedTime - std::floor(normalizedTime);
    return wrapped < 0.0f ? 0.0f : wrapped;
}

}  // namespace platform
