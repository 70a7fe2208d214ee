/*
 * Checks that one call to InMobile switches all five groups of touch controls on or off together,
 * and that groups left unset are passed over.
 */
#include "queue/MobileUIController.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

TEST(TouchMobileUIControllerTest, InMobileShowsOrHidesAllFiveGroups) {
    platform::testing::TestWorld tw;
    auto& controller = tw.Create("mobileUI").AddComponent<MobileUIController>();
    // Pointers to the five references let one loop both fill them and keep the created groups for
    // checking.
    platform::Ref<platform::Object>* fields[] = {&controller.operate_Btn, &controller.mobileSkill_Btn,
                                                 &controller.mobilejoyStick, &controller.mobile_setting,
                                                 &controller.mobile_fashu_Btn};
    std::vector<platform::Object*> groups;
    for (auto* field : fields) {
        groups.push_back(&tw.Create("group"));
        *field = groups.back();
    }
    // Objects start out shown, so hiding comes first; the closing false proves that they can be
    // hidden again after being shown.
    for (bool isMobile : {false, true, false}) {
        SCOPED_TRACE(isMobile);
        controller.InMobile(isMobile);
        for (platform::Object* g : groups)
            EXPECT_EQ(g->activeSelf(), isMobile);
    }
}

TEST(TouchMobileUIControllerTest, MissingGroupsAreSkipped) {
    platform::testing::TestWorld tw;
    auto& controller = tw.Create("mobileUI").AddComponent<MobileUIController>();
    platform::Object& joystick = tw.Create("joystick");
    controller.mobilejoyStick = &joystick;
    // Four of the five references are empty here, and the call must still reach the one that is
    // set.
    controller.InMobile(false);
    EXPECT_FALSE(joystick.activeSelf());
}

}  // namespace
