#pragma once
// Launches a fighter's blade waves. Each of the three templates builds one wave (its art and a
// BladeQi); ProduceBladeQi(k) copies template k at the launch point, with no rotation, hands it
// this launcher's speed and lifetime and turns it to the facing of the launcher's own object (the
// sign and size of its horizontal scale). Any other index, or a template left empty, launches
// nothing.
//
// The fighter's clips call it through the animation event "ProduceBladeQi" (int index), bound on
// the animator of this object or its nearest ancestor with one.

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Object;
}

class EffectManager : public platform::Component {
  public:
    using BladeTemplate = std::function<void(platform::Object&)>;
    static constexpr std::string_view kProduceBladeQiEvent = "ProduceBladeQi";

    BladeTemplate blade1, blade2, blade3;
    // Launch point (set in the scene); without one the waves start at this object.
    platform::Ref<platform::Object> bladePoint;
    float movementSpeed = 60.0f;  // units per second, given to each wave
    float duration = 5.0f;        // game seconds, given to each wave
    // Not read by the launch.
    platform::Vec2 targetPosition{};

    void ProduceBladeQi(int index);

  protected:
    void OnCreate() override;
};
