#pragma once
// The touch layout of the battle: movement pads at the left thumb (walk and run, both ways), the
// action buttons in an arc at the right thumb (attack, jump, evade, appel, drink and the two spells
// with their cool-down masks), the eight slot buttons over the touch queue's balls and the settings
// button at the top left. Sized for a thumb on a phone: the smallest target is 130 canvas units
// (about 8 mm on a 6-inch phone), the attack button 220.
//
// Every pad and button is a battle touch area (TouchAreaController); a MousePress on the same
// rectangle lets a mouse press it too, raising the same three events, so the layout plays with a
// mouse as well. The settings button is a plain UI button (it works with both through the pointer).
//
// Layout at 1920 x 1080, centres (y down): pads at y 830 from x 110 to 700; attack (1710, 880),
// jump (1480, 960), appel (1520, 740), evade (1760, 640), drink (1280, 980), 定 (1520, 520),
// 石 (1740, 440); slot buttons under the touch queue's slots; settings (90, 90).

#include <array>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Button;
class Image;
class Object;
}  // namespace platform

class Character;
class MobileUIController;
class SpawnerMobile;
class TouchArea;
class TouchAreaController;

namespace content {

// The movement pads reach this far above the screen's foot (canvas units): 180 tall, centred 250 up.
inline constexpr float kTouchPadHeight = 180.0f;
inline constexpr float kTouchPadsTop = 340.0f;

// Lets the mouse press a touch area: a left press on the area's image raises its `touchEvent`,
// every frame while the button is held its `performEvent`, and the release its `canceltouchEvent`,
// like a finger would. Fingers are left to the touch area itself (their pointer events are ignored
// here, so a tap never counts twice). Gated like the area: only while battle touches are allowed
// and the controls are not hidden under a panel.
class MousePress : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
  public:
    TouchArea* area = nullptr;

    bool held() const { return held_; }
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

  protected:
    void OnFrame() override;
    void OnDisable() override;

  private:
    bool held_ = false;
};

struct TouchLayout {
    platform::Object* root = nullptr;            // the whole layout but the slot buttons
    MobileUIController* controller = nullptr;    // its five groups are the objects below
    platform::Object* operateButtons = nullptr;  // attack, jump, evade, appel, drink
    platform::Object* slotButtons = nullptr;     // the eight slot buttons (under the touch queue row)
    platform::Object* joystick = nullptr;        // the four movement pads
    platform::Object* settings = nullptr;        // the settings button
    platform::Object* spellButtons = nullptr;    // 定 and 石

    TouchAreaController* walkLeft = nullptr;
    TouchAreaController* walkRight = nullptr;
    TouchAreaController* runLeft = nullptr;
    TouchAreaController* runRight = nullptr;
    TouchAreaController* attack = nullptr;
    TouchAreaController* jump = nullptr;
    TouchAreaController* evade = nullptr;
    TouchAreaController* appel = nullptr;
    TouchAreaController* drink = nullptr;
    TouchAreaController* spell1 = nullptr;        // 定: immobilize
    TouchAreaController* spell2 = nullptr;        // 石: rock solid
    std::array<TouchAreaController*, 8> slots{};  // slot 1 is the touch queue's first (rightmost) slot
    platform::Image* spell1Mask = nullptr;        // cool-down sweeps over the spell buttons (fill 0 = ready)
    platform::Image* spell2Mask = nullptr;
    platform::Button* settingsButton = nullptr;
};

// Builds the layout under `canvas`; the slot buttons go under the touch queue's row, one over each
// slot, so that they follow it.
TouchLayout BuildTouchLayout(platform::Object& canvas, SpawnerMobile& touchQueue);

// Connects the layout to the player: pads walk or run while pressed and stop on release; buttons
// call the character's touch operations on press; slot buttons press slots 1..8.
void WireTouchLayout(const TouchLayout& layout, Character& player);

}  // namespace content
