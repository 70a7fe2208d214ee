#pragma once
// Shows or hides the five groups of on-screen controls together: operation buttons, skill-ball
// slot buttons, the joystick, the settings button and the spell buttons. The battle UI manager
// calls InMobile on creation.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/BattleScreenParts.h"

namespace platform {
class Object;
}

class MobileUIController : public IMobileUIController {
  public:
    platform::Ref<platform::Object> operate_Btn;
    platform::Ref<platform::Object> mobileSkill_Btn;
    platform::Ref<platform::Object> mobilejoyStick;
    platform::Ref<platform::Object> mobile_setting;
    platform::Ref<platform::Object> mobile_fashu_Btn;

    void InMobile(bool isMobile) override;
};
