/*
 * Passes one flag to five object references in a single loop, skipping those that resolve to
 * nothing.
 */
#include "queue/MobileUIController.h"

#include "platform/core/Object.h"

void MobileUIController::InMobile(bool isMobile) {
    for (const platform::Ref<platform::Object>* group :
         {&operate_Btn, &mobileSkill_Btn, &mobilejoyStick, &mobile_setting, &mobile_fashu_Btn}) {
        if (platform::Object* o = group->Get()) o->SetActive(isMobile);
    }
}
