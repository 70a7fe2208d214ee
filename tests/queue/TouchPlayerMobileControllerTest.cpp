/*
 * Runs touches through the whole chain from finger to player: a touch area raises its event, the
 * event calls an operation on the character, and the player changes its movement or raises
 * skillBall. The fixture wires a walking area and two slot buttons the way a scene does, then
 * records slot presses as (slot, parry) pairs. The player needs its target, ground check and walk
 * speed before the first frame, so these are set before the Step that ends the set-up.
 */
#include "player/PlayerMobileController.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "player/PhysicsCheck.h"
#include "queue/TouchAreaController.h"
#include "queue/TouchStatus.h"
#include "queue/TouchTestSupport.h"

namespace {

// The wiring below binds Character's member functions to this player, which works only while it
// derives from Character.
static_assert(std::is_base_of_v<Character, PlayerMobileController>);

// A touch scene's player driven by the touch layout, wired as a battle scene wires it.
class TouchPlayerMobileControllerTest : public touch_testing::TouchWorldTest {
  protected:
    void SetUp() override {
        TouchWorldTest::SetUp();
        world.CreateObject("touchStatus").AddComponent<TouchStatus>();
        platform::Object& boss = world.CreateObject("boss");
        boss.transform.localPosition = {80.0f, 0.0f};
        platform::Object& p = world.CreateObject("player");
        p.tag = "Player";
        ground = &p.AddComponent<PhysicsCheck>();
        player = &p.AddComponent<PlayerMobileController>();
        player->target = &boss;
        player->physicsCheck = ground;
        player->walkSpeed = 14.0f;
        // The listeners pair an object with a member function of the same class, hence the base
        // pointer.
        Character* character = player;  // the scene wires the character's operations
        player->skillBall.AddListener([this](int slot, bool parry) { presses.emplace_back(slot, parry); });

        auto& right = MakeRect("moveRight", {250.0f, 700.0f}, {200.0f, 300.0f})
                          .object()
                          .AddComponent<TouchAreaController>();
        right.touchEvent.AddListener(character, &Character::Walk_Right);
        // Touch and perform share one operation, so walking is asked for again on each frame of
        // the hold.
        right.performEvent.AddListener(character, &Character::Walk_Right);
        right.canceltouchEvent.AddListener(character, &Character::CancelMove);
        auto& slot1 = MakeRect("slot1", {1500.0f, 900.0f}, {110.0f, 110.0f})
                          .object()
                          .AddComponent<TouchAreaController>();
        // Only the touch event is wired, so holding a slot button down gives one press and not one
        // per frame.
        slot1.touchEvent.AddListener(character, &Character::One_Mobile);
        auto& slot8 = MakeRect("slot8", {1500.0f, 780.0f}, {110.0f, 110.0f})
                          .object()
                          .AddComponent<TouchAreaController>();
        slot8.touchEvent.AddListener(character, &Character::Eight_Mobile);
        Step();
        // Standing on the ground: no physics world here, so the check is held where it is.
        ground->SetEnabled(false);
        // Set last, once the check is switched off and can no longer replace the value.
        ground->isGround = true;
    }
    PhysicsCheck* ground = nullptr;
    PlayerMobileController* player = nullptr;
    std::vector<std::pair<int, bool>> presses;
};

// The finger at (300, 850) lies inside the area, which spans x 250 to 450 and y 700 to 1000.
// Holding it gives direction 1 at the walk speed of 14, and lifting it runs CancelMove, which
// brings the direction back to 0.
TEST_F(TouchPlayerMobileControllerTest, TheLeftThumbWalksAndItsReleaseStops) {
    Down(1, {300.0f, 850.0f});
    Step(3);
    EXPECT_FLOAT_EQ(player->mobileDirection.x, 1.0f);
    EXPECT_FLOAT_EQ(player->currentSpeed, 14.0f);
    Up(1, {300.0f, 850.0f});
    Step();
    EXPECT_FLOAT_EQ(player->mobileDirection.x, 0.0f);
}

// The buttons stand one above the other with a gap of 10: slot 8 covers y 780 to 890 and slot 1
// covers y 900 to 1010. So y 950 presses slot 1 and y 800 presses slot 8, both as plain presses
// without parry.
TEST_F(TouchPlayerMobileControllerTest, SlotButtonsPressTheirSlotIntoTheQueue) {
    Down(1, {1550.0f, 950.0f});
    Step();
    Up(1, {1550.0f, 950.0f});
    Step();
    Down(2, {1550.0f, 800.0f});
    Step();
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], std::make_pair(1, false));
    EXPECT_EQ(presses[1], std::make_pair(8, false));
}

}  // namespace
