#pragma once
// The ding marker: shown over a fighter the immobilize spell has frozen, hidden when the freeze
// ends. Its object is authored active, as a root of the scene (so that it neither mirrors nor
// moves with the fighter), and hides itself on its first frame.
//
// Wired to the frozen fighter's record: OnFrozen(transform) -> ShowDing, BreakFrozen -> HideDing,
// and OnDie -> HideDing too, since a fighter that dies frozen ends its freeze without BreakFrozen.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Transform;
}

class DingEffect : public platform::Component {
  public:
    // The marker's place relative to the frozen fighter's position (its feet).
    platform::Vec2 Offset{};

    void ShowDing(platform::Transform& owner);
    void HideDing();

  protected:
    void OnFirstFrame() override;
};
