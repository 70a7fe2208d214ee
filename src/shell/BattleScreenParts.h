#pragma once
// The parts of the battle screen that the screen-level UI manager drives, as it sees them: the
// player's health bar, the boss's health bar and the on-screen touch controls. The HUD and the
// touch layout implement them; the scene hands the manager its references.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

class IPlayerStatBar : public platform::Component {
  public:
    // The player's currentHealth / maxHealth.
    virtual void OnHealthChange(float percentage) = 0;
};

class IEnemyStatBar : public platform::Component {
  public:
    // The manager sets its fill to the boss's health share directly.
    platform::Ref<platform::Image> healthImage;
};

class IMobileUIController : public platform::Component {
  public:
    // Shows (true) or hides every group of touch controls.
    virtual void InMobile(bool isMobile) = 0;
};
